// The command-line tool as a script sees it: its exit status, its usage text and
// the JSON of the default project.
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <string>

#include <sys/stat.h>

#include "Coincidencia.h"
#include "forms/CamposBrovel.h"
#include "forms/CamposZumbrel.h"

// BROVEL_CALC_WEB: the program is the WebAssembly build under Node, which writes no
// reports; it says so plainly, and the reports' own tests are the desktop build's.
#ifdef BROVEL_CALC_WEB
#define SOLO_EN_EL_ESCRITORIO() QSKIP("los reportes los escribe el programa de escritorio")
// What Node does before the program starts: it hands over the arguments as text (a
// byte that is not UTF-8 arrives as U+FFFD) and opens /dev/null in place of a
// closed output.
#define NO_BAJO_NODE(motivo) QSKIP(motivo)
#else
// In the desktop build this expands to nothing, so every report test runs in full.
#define SOLO_EN_EL_ESCRITORIO()
// The reason is dropped in the desktop build; the macro leaves no statement behind, so the test
// goes on to its checks.
#define NO_BAJO_NODE(motivo)
#endif

namespace {

// What one run of the tool leaves for a test: its exit status and the raw bytes of its standard
// output and standard error, kept apart so a test can demand that one of them is empty.
struct TSalida {
    int estado;
    QByteArray salida;
    QByteArray errores;
};

// Starts the program at the path the build passes in as BROVEL_CALC, with no shell between, so
// each argument reaches it as one argument even when it holds blanks, newlines or escape
// characters. If the run takes more than 30 s, the status is -1 with both outputs empty. No test
// expects -1, since every one expects 0, 1 or 2, so a run that hangs fails its comparison instead
// of stalling the suite.
TSalida Ejecutar(const QStringList& argumentos) {
    QProcess proceso;
    proceso.start(QStringLiteral(BROVEL_CALC), argumentos);
    // Both outputs are read only after the process has ended; QProcess has been buffering them
    // meanwhile.
    if (!proceso.waitForFinished(30000)) return {-1, {}, {}};
    return {proceso.exitCode(), proceso.readAllStandardOutput(), proceso.readAllStandardError()};
}

// The text of a PDF as pdftotext reads it, each run of blanks made one.
QString TextoDePdf(const QString& ruta) {
    // Used only by the report tests, which need pdftotext installed; if it cannot run or finish,
    // the empty text makes each later contains() check fail.
    QProcess proceso;
    // -layout keeps a label and its value on one line as the page draws them, and "-" sends the
    // text to standard output instead of a file.
    proceso.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    if (!proceso.waitForFinished(30000)) return {};
    // simplified() turns every run of spaces and newlines into one space, so an expected line such
    // as "Factor Topográfico (LS) 1.043 -" matches however wide the PDF's columns are.
    return QString::fromUtf8(proceso.readAllStandardOutput()).simplified();
}

// The entries of a folder, names and kinds, as "ls -lA" lists them without dates.
QByteArray Listado(const QString& carpeta) {
    // The folder goes in as $0, so the script never has to quote it itself.
    QProcess proceso;
    // ls -A lists hidden entries but not "." and "..", and stat prints each entry's mode, size and
    // quoted name (a link also shows its target) without any time. Two listings of a folder nobody
    // touched are therefore byte-for-byte equal, while a stray temporary file, a changed size or a
    // changed mode shows up.
    proceso.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"),
                   QStringLiteral("cd \"$0\" && ls -A | while read n; do stat -c '%A %s %N' \"$n\"; done"), carpeta});
    // The result of the wait is not checked; whatever output has arrived by then is returned.
    proceso.waitForFinished(30000);
    return proceso.readAllStandardOutput();
}

}  // namespace

// Each private slot is one QTest case. A slot with a _data partner runs once per row that the
// partner adds, and QFETCH reads that row's columns.
class PruebaBrovelCalc : public QObject {
    Q_OBJECT
private slots:
    // With no project path, «ladera» computes the new project the window would open with and
    // prints it as one JSON object.
    void LaderaImprimeElProyectoNuevo() {
        const TSalida r = Ejecutar({QStringLiteral("ladera")});
        QCOMPARE(r.estado, 0);
        // The parse error is zero-initialised and passed in, so a reply that is not JSON shows up
        // as a parse error instead of an empty object.
        QJsonParseError error{};
        const QJsonDocument documento = QJsonDocument::fromJson(r.salida, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject json = documento.object();

        // clang-format off
        const QStringList claves = {
            "estado", "mensajes", "sin_actualizar", "Dt", "Lt", "OpcionSuelo", "Dm", "Fes", "Ft", "SenoPendiente",
            "ExponenteLongitud", "FaltaExpresionLS", "OpcionLluviaMedia", "Et", "Mi30m", "Fde", "Felle", "Tecr",
            "OpcionLluviaExtrema", "Ce", "OpcionEvento", "Vp", "Cp", "Fp", "Pspcr", "Fcss", "Sups", "Scf", "Tp",
            "Fpsb", "Fpset", "Fpsed", "Fps", "Scs", "Srs", "Fcm", "Lct", "TeE", "PsE"};
        // clang-format on
        for (const QString& clave : claves) QVERIFY2(json.contains(clave), qPrintable(clave));
        // The contains() loop before this line proves each listed key is there; matching the sizes
        // as well proves there is no extra key.
        QCOMPARE(json.size(), claves.size());
        // The keys come out in the order above, so a person can read them as the tabs go.
        for (int i = 1; i < claves.size(); ++i)
            QVERIFY(r.salida.indexOf('"' + claves[i - 1].toUtf8() + '"') <
                    r.salida.indexOf('"' + claves[i].toUtf8() + '"'));

        // The default project computes without error, so the status is the plain "OK" and there
        // are no messages.
        QCOMPARE(json["estado"].toString(), QStringLiteral("OK"));
        QCOMPARE(json["mensajes"].toArray().size(), 0);
        // No computed value of the default project is left out of date.
        QCOMPARE(json["sin_actualizar"].toArray(), QJsonArray());
        // This only checks the type; the value is whatever the default computes.
        QVERIFY(json["FaltaExpresionLS"].isBool());
        // The two options hold integers: 0 for the soil option and 1 for the extreme-rain option.
        QCOMPARE(json["OpcionSuelo"].toInt(), 0);
        QCOMPARE(json["OpcionLluviaExtrema"].toInt(), 1);
        QCOMPARE(json["Tp"].toInt(), 0);
        // A few computed results of the default project, spread over the chain from soil to
        // sediment yield, as reference numbers.
        const std::pair<const char*, double> valores[] = {
            {"Dm", 0.047428482187951937}, {"Fes", 0.039633895525199198}, {"Mi30m", 54.9},
            {"Fps", 0.8718327105474365},  {"Lct", 2319.9027460583561},   {"TeE", 9.3505053052130279},
            {"PsE", 125.41806829029869},
        };
        // Each value goes through brovel::CoincideEnDoceCifras instead of ==. On failure, the
        // message joins the key with brovel::Discrepancia's text for the two numbers.
        for (const auto& [clave, esperado] : valores) {
            // The keys are ASCII, so QLatin1String is enough to index the object.
            const double obtenido = json[QLatin1String(clave)].toDouble();
            QVERIFY2(brovel::CoincideEnDoceCifras(obtenido, esperado),
                     (std::string(clave) + ": " + brovel::Discrepancia(obtenido, esperado)).c_str());
        }
    }

    // With --campos every field of the window follows the record, in the order of its
    // table, with the text the window shows: the number rounded to the field's
    // decimals, in its first unit.
    void LaderaConCamposDaElTextoDeCadaCampo() {
        // Same order, with the window's text for every field added next to the numeric keys.
        const TSalida r = Ejecutar({QStringLiteral("ladera"), QStringLiteral("--campos")});
        QCOMPARE(r.estado, 0);
        const QJsonObject json = QJsonDocument::fromJson(r.salida).object();
        // A second run without --campos is the reference for which keys and numbers exist anyway.
        const QJsonObject sola = QJsonDocument::fromJson(Ejecutar({QStringLiteral("ladera")}).salida).object();
        // The count adds exactly one key per field of CamposBrovel. A field whose name clashed
        // with a numeric key would overwrite it, and the sizes would then differ.
        QCOMPARE(json.size(), sola.size() + static_cast<int>(brovel::CamposBrovel().size()));
        // Starting at -1 means the first field only needs to be found; after that, each field must
        // appear after the one before it in the raw text.
        int anterior = -1;
        // The object itself cannot show order, so each position is looked up in the printed bytes,
        // as the name in quotes followed by ": ".
        for (const brovel::TDefinicionCampo& d : brovel::CamposBrovel()) {
            const QString nombre = QString::fromUtf8(d.nombre.data(), static_cast<int>(d.nombre.size()));
            QVERIFY2(json[nombre].isString(), qPrintable(nombre));
            // indexOf gives -1 for a field that is missing, and -1 is never greater than anterior,
            // so a missing field also fails here.
            const int lugar = static_cast<int>(r.salida.indexOf('"' + nombre.toUtf8() + "\": "));
            QVERIFY2(lugar > anterior, qPrintable(nombre));
            anterior = lugar;
        }
        // Adding the fields leaves the numbers unchanged: Fes is the same double with and without
        // --campos.
        QCOMPARE(json["Fes"].toDouble(), sola["Fes"].toDouble());
        // A field with no decimals shows the bare integer "6", while euDg shows its value rounded
        // to two places as "4.76".
        QCOMPARE(json["euDt"].toString(), QStringLiteral("6"));
        QCOMPARE(json["euDg"].toString(), QStringLiteral("4.76"));
    }

    // The table as data: numbers as the table writes them, empty cells as null; the
    // two columns that say how a row is drawn only with --todo, first.
    void TablaImprimeCadaCelda_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("primera");  // where the readable columns start
        // The exact text of one TC1 row as printed, spaces after commas included, so the format is
        // fixed as well as the values.
        QTest::addColumn<QString>("filaDeTc1");
        QTest::newRow("lo que se lee") << QStringList{"tabla", "TS3"} << 0 << "[\"Alfalfa\", 0.00049]";
        QTest::newRow("--todo, antes del código")
            << QStringList{"tabla", "--todo", "TS3"} << 2 << "[1, 0, \"Alfalfa\", 0.00049]";
        QTest::newRow("--todo, después") << QStringList{"tabla", "TS3", "--todo"} << 2
                                         << "[1, 0, \"Alfalfa\", 0.00049]";
    }

    // Checks the header, the column types, one full row and one empty cell of TS3, then the
    // formatting of a TC1 row under the same flags.
    void TablaImprimeCadaCelda() {
        QFETCH(QStringList, argumentos);
        QFETCH(int, primera);
        QFETCH(QString, filaDeTc1);
        const TSalida r = Ejecutar(argumentos);
        QCOMPARE(r.estado, 0);
        const QJsonObject json = QJsonDocument::fromJson(r.salida).object();
        QCOMPARE(json["codigo"].toString(), QStringLiteral("TS3"));
        QCOMPARE(json["titulo"].toString(),
                 QStringLiteral("Masa de raíces en 10 cm superiores de suelo para cultivos (kg/ha)"));
        const QJsonArray columnas = json["columnas"].toArray();
        // TS3 has seven readable columns, plus the two drawing columns when primera is 2.
        QCOMPARE(columnas.size(), 7 + primera);
        QStringList titulos;
        for (const QJsonValue& columna : columnas) titulos << columna.toObject()["titulo"].toString();
        QCOMPARE(titulos.contains(QStringLiteral("FlagMostrar")), primera == 2);
        QCOMPARE(titulos.contains(QStringLiteral("FlagColor")), primera == 2);
        if (primera == 2) QCOMPARE(titulos.mid(0, 2), (QStringList{"FlagMostrar", "FlagColor"}));
        // The first readable column is typed "entero" and the one after it "numero", headed
        // "Maíz"; indices move with primera, so both layouts are checked at the same cells.
        QCOMPARE(columnas[primera].toObject()["tipo"].toString(), QStringLiteral("entero"));
        QCOMPARE(columnas[primera + 1].toObject()["tipo"].toString(), QStringLiteral("numero"));
        QCOMPARE(columnas[primera + 1].toObject()["titulo"].toString(), QStringLiteral("Maíz"));
        const QJsonArray filas = json["filas"].toArray();
        // TS3 has sixteen rows.
        QCOMPARE(filas.size(), 16);
        // The readable cells of row 2, in the order of the readable columns.
        const QJsonArray fila = QJsonArray{45, 390, 100, 100, 390, 350, 560};
        QJsonArray esperada = primera == 2 ? QJsonArray{1, 0} : QJsonArray();
        for (const QJsonValue& celda : fila) esperada.append(celda);
        QCOMPARE(filas[2].toArray(), esperada);
        // Row 11 has no value in the first numeric column, and that cell prints as JSON null, not
        // 0 or "".
        QVERIFY(filas[11].toArray()[primera + 1].isNull());

        QStringList deTc1 = argumentos;
        deTc1.replace(deTc1.indexOf(QStringLiteral("TS3")), QStringLiteral("TC1"));
        const TSalida tc1 = Ejecutar(deTc1);
        // On failure the whole TC1 output is printed, so the row's actual formatting can be seen.
        QVERIFY2(tc1.salida.contains(filaDeTc1.toUtf8()), tc1.salida.constData());
    }

    // Each key of «ladera» and «escorrentia», in their order, with the caption and
    // base unit of the field the window shows it in, as the field tables have them.
    void ClavesSiguenALasTablasDeCampos_data() {
        QTest::addColumn<QString>("orden");
        // The number of keys that the window shows in a field; the rest have no field.
        QTest::addColumn<int>("campos");  // how many keys a field shows
        QTest::newRow("ladera") << QStringLiteral("ladera") << 28;
        QTest::newRow("escorrentia") << QStringLiteral("escorrentia") << 7;
    }

    // The «claves» order describes the keys of «ladera» and «escorrentia». This test checks that
    // description against the real output and the field tables.
    void ClavesSiguenALasTablasDeCampos() {
        QFETCH(QString, orden);
        QFETCH(int, campos);
        const TSalida claves = Ejecutar({QStringLiteral("claves")});
        QCOMPARE(claves.estado, 0);
        // «claves» prints an object with one array per order; each entry holds a key and its field
        // name, caption and unit, or nulls.
        const QJsonArray lista = QJsonDocument::fromJson(claves.salida).object()[orden].toArray();
        const TSalida calculo = Ejecutar({orden});
        const QJsonObject valores = QJsonDocument::fromJson(calculo.salida).object();
        // There is one entry for each key the order prints, no more and no fewer.
        QCOMPARE(lista.size(), valores.size());
        // «ladera» fields live in CamposBrovel, and runoff fields in CamposZumbrel.
        const auto& tabla = orden == QStringLiteral("ladera") ? brovel::CamposBrovel() : brovel::CamposZumbrel();
        qsizetype anterior = -1;
        int conCampo = 0;
        for (const QJsonValue& valor : lista) {
            const QJsonObject entrada = valor.toObject();
            const QString clave = entrada["clave"].toString();
            QVERIFY2(valores.contains(clave), qPrintable(clave));
            // A newline followed by two spaces marks a top-level key of the indented output, so a
            // nested key of the same name cannot be matched. Entries must then follow the printed
            // order.
            const qsizetype lugar = calculo.salida.indexOf("\n  \"" + clave.toUtf8() + "\":");
            QVERIFY2(lugar > anterior, qPrintable(clave));
            anterior = lugar;
            // The field is looked up by the name the entry gives, with a linear search; a null
            // campo reads as empty text and matches no named field.
            const brovel::TDefinicionCampo* campo = nullptr;
            for (const auto& d : tabla)
                if (QString::fromUtf8(d.nombre.data(), d.nombre.size()) == entrada["campo"].toString()) campo = &d;
            // An entry with no field has null caption and unit too, and the table must really lack
            // both eu+clave and eu+clave+"Resultado". So a key is never reported without a field
            // that the table does have.
            if (!campo) {
                QVERIFY2(entrada["campo"].isNull() && entrada["titulo"].isNull() && entrada["unidad"].isNull(),
                         qPrintable(clave));
                for (const auto& d : tabla)
                    QVERIFY2(
                        d.nombre != "eu" + clave.toStdString() && d.nombre != "eu" + clave.toStdString() + "Resultado",
                        qPrintable(clave));
                continue;
            }
            ++conCampo;
            const QString nombre = entrada["campo"].toString();
            // A field shown for a key is named either eu plus the key, for an input, or eu plus
            // the key plus "Resultado", for a result.
            QVERIFY2(nombre == "eu" + clave || nombre == "eu" + clave + "Resultado", qPrintable(nombre));
            QCOMPARE(entrada["titulo"].toString(), QString::fromUtf8(campo->titulo.data(), campo->titulo.size()));
            // unidades lists the units a field can show, separated by '|'. The first unit is the
            // base one: "a|b" gives "a". A string with no '|' is kept whole, because find gives
            // npos and substr(0, npos) takes everything.
            const std::string_view unidades = campo->unidades;
            const std::string_view base = unidades.substr(0, unidades.find('|'));
            QCOMPARE(entrada["unidad"].toString(), QString::fromUtf8(base.data(), base.size()));
        }
        // Exactly the expected number of keys had a field.
        QCOMPARE(conCampo, campos);
    }

    void ClavesConocidas_data() {
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("unidad");
        // clang-format off
        QTest::newRow("el resultado gana a la entrada") << "ladera" << "Fps" << "euFpsResultado" << "-";
        QTest::newRow("erodabilidad") << "ladera" << "Fes" << "euFesResultado" << "ton h/MJ/mm";
        QTest::newRow("una entrada") << "ladera" << "Lt" << "euLt" << "m";
        QTest::newRow("volumen específico") << "escorrentia" << "Vtesp" << "euVtespResultado" << "mm";
        // An empty campo stands for null, which toString() returns as empty; an empty unit skips
        // the unit check.
        QTest::newRow("sin campo") << "ladera" << "SenoPendiente" << "" << "";
        // clang-format on
    }

    // Looks up one key in «claves» and checks the field and unit it names.
    void ClavesConocidas() {
        QFETCH(QString, orden);
        QFETCH(QString, clave);
        QFETCH(QString, campo);
        QFETCH(QString, unidad);
        const QJsonArray lista =
            QJsonDocument::fromJson(Ejecutar({QStringLiteral("claves")}).salida).object()[orden].toArray();
        for (const QJsonValue& valor : lista) {
            const QJsonObject entrada = valor.toObject();
            // The first entry with this key decides the result; if no entry has it, the loop ends
            // and the test fails.
            if (entrada["clave"].toString() != clave) continue;
            QCOMPARE(entrada["campo"].toString(), campo);
            if (!unidad.isEmpty()) QCOMPARE(entrada["unidad"].toString(), unidad);
            return;
        }
        QFAIL("la clave no está");
    }

    // With no code, «tabla» prints the catalogue as an array: nineteen tables, starting with TC1.
    // The last title keeps its trailing blank exactly as the table has it.
    void TablaSinCodigoListaElCatalogo() {
        const TSalida r = Ejecutar({QStringLiteral("tabla")});
        QCOMPARE(r.estado, 0);
        const QJsonArray lista = QJsonDocument::fromJson(r.salida).array();
        QCOMPARE(lista.size(), 19);
        QCOMPARE(lista[0].toObject()["codigo"].toString(), QStringLiteral("TC1"));
        QCOMPARE(lista[18].toObject()["titulo"].toString(),
                 QStringLiteral("Número de curva para terrenos de pastoreo áridos y semiáridos "));
    }

    // A project saved by the tool opens in it with the same results, and a save
    // that cannot be done fails the run.
    void LaderaGuardaYAbreUnProyecto() {
        // The temporary folder and everything written to it are removed when the test ends.
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("ladera.bvx"));
        const TSalida guardada = Ejecutar({QStringLiteral("ladera"), QStringLiteral("--guardar"), ruta});
        QCOMPARE(guardada.estado, 0);
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        // The saved project is sectioned text with CRLF line endings and begins with the default
        // geometry. Later tests edit exactly these lines.
        QVERIFY(archivo.readAll().startsWith("[Geometria]\r\nDeclive=6\r\nLongitud=60\r\n"));
        const TSalida abierta = Ejecutar({QStringLiteral("ladera"), ruta});
        QCOMPARE(abierta.estado, 0);
        // Opening the saved file must print the very same bytes as the run that saved it.
        QCOMPARE(abierta.salida, guardada.salida);

        // The subfolder "no" does not exist, so the save cannot be done. The run ends with status
        // 1, prints no results on standard output, and names the path on standard error.
        const TSalida fallida = Ejecutar(
            {QStringLiteral("ladera"), QStringLiteral("--guardar"), carpeta.filePath(QStringLiteral("no/x.bvx"))});
        QCOMPARE(fallida.estado, 1);
        QVERIFY(fallida.salida.isEmpty());
        QVERIFY(fallida.errores.contains("no/x.bvx"));
    }

    // A slope the topographic factor cannot take: LS and what is computed from it
    // are named as out of date, with the practice factors that fault on it too.
    void LaderaNombraLoQueNoSePudoCalcular() {
        // Saves the default project and edits it on disk so that the slope becomes negative, which
        // is outside the field's range.
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("ladera.bvx"));
        QCOMPARE(Ejecutar({QStringLiteral("ladera"), QStringLiteral("--guardar"), ruta}).estado, 0);
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::ReadWrite));
        // Only the Declive line changes; every other line of the project is kept byte for byte.
        QByteArray texto = archivo.readAll().replace("Declive=6\r\n", "Declive=-5\r\n");
        // The file is emptied before the edited text is written back, so no bytes of the old
        // content remain.
        archivo.resize(0);
        archivo.write(texto);
        archivo.close();
        const TSalida r = Ejecutar({QStringLiteral("ladera"), ruta});
        // A value the computation refuses still ends with status 0; the problem is reported inside
        // the JSON.
        QCOMPARE(r.estado, 0);
        const QJsonObject json = QJsonDocument::fromJson(r.salida).object();
        QStringList viejos;
        for (const auto& nombre : json["sin_actualizar"].toArray()) viejos << nombre.toString();
        // The out-of-date keys come in the same order as the printed keys: LS and everything
        // computed from it, down to erosion and sediment yield.
        QCOMPARE(viejos, (QStringList{"Ft", "SenoPendiente", "ExponenteLongitud", "Tecr", "Pspcr", "Fpsb", "Fpset",
                                      "Fpsed", "Fps", "Lct", "TeE", "PsE"}));
        // The status carries the window's own message, with the field's caption and its allowed
        // range.
        QCOMPARE(json["estado"].toString(),
                 QStringLiteral("ERROR: «Pendiente del Brovel»: El valor ingresado se encuentra fuera del rango "
                                "permitido (0 - 1.1E4900)"));
    }

    // The runoff window's default basin and storm; and the same storm, as the
    // slope project's event, brings back its volume and peak.
    void EscorrentiaYElIntercambio() {
        // «escorrentia» with no options computes the runoff window's default basin and storm.
        const TSalida r = Ejecutar({QStringLiteral("escorrentia")});
        QCOMPARE(r.estado, 0);
        const QJsonObject json = QJsonDocument::fromJson(r.salida).object();
        // clang-format off
        const QStringList claves = {"estado", "mensajes", "sin_actualizar", "Tcc", "Rpm", "Ai", "Sall", "Nc", "LlParcial", "LlAcumulada",
                                    "LlHietograma", "Svaeua", "SvaeuaParcial", "CantidadHe", "He", "Vte", "Vtesp",
                                    "Cp"};
        // clang-format on
        QCOMPARE(json.keys().size(), claves.size());
        // As with «ladera», the object cannot show order, so order is checked on the printed
        // bytes.
        for (int i = 1; i < claves.size(); ++i)
            QVERIFY(r.salida.indexOf('"' + claves[i - 1].toUtf8() + '"') <
                    r.salida.indexOf('"' + claves[i].toUtf8() + '"'));
        // The default 30-minute step is long against the time to peak, 1.65 h.
        const QString grueso = QStringLiteral(
            "Hidrograma grueso: el paso de 30 min es largo frente al tiempo al pico (1.65 h); un paso de hasta 23 min "
            "lo resuelve.");
        // A warning alone is enough to replace "OK" as the status, while the run still ends with
        // 0. The same text is also the single message in the list.
        QCOMPARE(json["estado"].toString(), grueso);
        QCOMPARE(json["mensajes"].toArray(), QJsonArray{grueso});
        // The default storm has six rainfall steps, and its hydrograph has fourteen ordinates. The
        // He array holds exactly CantidadHe values, and the accumulated rain ends at 131.9.
        QCOMPARE(json["Sall"].toInt(), 6);
        QCOMPARE(json["CantidadHe"].toInt(), 14);
        QCOMPARE(json["He"].toArray().size(), 14);
        QCOMPARE(json["LlAcumulada"].toArray().last().toDouble(), 131.9);

        // With --zumbrel evento, the slope project takes its event from the runoff computation.
        // Its event volume and peak must then equal the runoff run's Vte and Cp.
        const TSalida ladera =
            Ejecutar({QStringLiteral("ladera"), QStringLiteral("--zumbrel"), QStringLiteral("evento")});
        QCOMPARE(ladera.estado, 0);
        const QJsonObject l = QJsonDocument::fromJson(ladera.salida).object();
        QCOMPARE(l["Vp"].toDouble(), json["Vte"].toDouble());
        QCOMPARE(l["Cp"].toDouble(), json["Cp"].toDouble());
    }

    // A batch gives, line by line, what «ladera» gives for each file alone: a
    // project that changes options does not leak into the one after it, which
    // relies on defaults; one that cannot be read gives its reason and fails the run.
    void LoteDaLoMismoQueLadera() {
        // Builds a folder of projects for «lote». The letter prefixes put the names in the order
        // that the output lines are expected in.
        QTemporaryDir carpeta;
        const auto escribir = [&](const QString& nombre, const QByteArray& texto) {
            QFile archivo(carpeta.filePath(nombre));
            QVERIFY(archivo.open(QIODevice::WriteOnly));
            archivo.write(texto);
        };
        // A project that changes the soil, forcing, tillage, practice and roughness options.
        // b-vacio comes right after it and relies on defaults, so any option leaking between
        // projects would show in b's line.
        escribir("a-opciones.bvx",
                 "[Suelo]\r\nOpcion=3\r\nClase_estr=3\r\n[Forzantes]\r\nOpcion=4\r\nFactor_ele=9000\r\nOpcion2=1\r\n"
                 "Pasos_hieto2=3\r\n[Condicionantes]\r\nLabranza=0\r\nTipo_practica=3\r\n[Disipacion]\r\n"
                 "Indice_rugosidad=3\r\n");
        // An empty file, run through the batch and alone alike.
        escribir("b-vacio.bvx", "");
        // Values that are not numbers and a negative length; whatever «ladera» makes of them
        // alone, the batch line must match it.
        escribir("c-malos.bvx", "[Geometria]\r\nDeclive=abc\r\nLongitud=-4\r\n[Suelo]\r\nCant_puntos=x\r\n");
        // Mulching with zero roughness, which stops the surface-cover block. Its CSV row is
        // checked further down.
        escribir("d-mulching.bvx", "[Condicionantes]\r\nMulching=1\r\n[Disipacion]\r\nRugosidad_terreno=0\r\n");
        // A folder whose name ends in .bvx is still listed, but with an error instead of results.
        QVERIFY(QDir(carpeta.path()).mkdir(QStringLiteral("e-carpeta.bvx")));
        // Not a .bvx file, so it produces no line: five lines for six entries.
        escribir("notas.txt", "no es un proyecto");

        const TSalida lote = Ejecutar({QStringLiteral("lote"), carpeta.path()});
        // The folder entry fails, so the whole batch ends with status 1 even though the other
        // lines computed.
        QCOMPARE(lote.estado, 1);
        // One JSON object per line, in name order.
        const QList<QByteArray> lineas = lote.salida.trimmed().split('\n');
        const QStringList nombres = {"a-opciones.bvx", "b-vacio.bvx", "c-malos.bvx", "d-mulching.bvx", "e-carpeta.bvx"};
        QCOMPARE(lineas.size(), nombres.size());
        for (int i = 0; i < nombres.size(); ++i) {
            QJsonObject linea = QJsonDocument::fromJson(lineas[i]).object();
            const QString ruta = carpeta.filePath(nombres[i]);
            // take() removes the path, leaving exactly the object that «ladera» prints for the
            // same file alone.
            QCOMPARE(linea.take("archivo").toString(), ruta);
            // Index 4 is e-carpeta.bvx, whose line holds nothing but the reason.
            if (i == 4) {
                QCOMPARE(linea, (QJsonObject{{"error", "Es una carpeta"}}));
                continue;
            }
            const QJsonObject sola =
                QJsonDocument::fromJson(Ejecutar({QStringLiteral("ladera"), ruta}).salida).object();
            QVERIFY2(linea == sola, qPrintable(nombres[i]));
        }

        // The same as a table: a header, a row per project, the reason in the last column.
        const TSalida tabla = Ejecutar({QStringLiteral("lote"), QStringLiteral("--csv"), carpeta.path()});
        const QList<QByteArray> filas = tabla.salida.trimmed().split('\n');
        // A header row plus one row per .bvx entry, the folder included.
        QCOMPARE(filas.size(), nombres.size() + 1);
        QVERIFY(filas[0].startsWith("\"archivo\",\"estado\",\"Dt\","));
        QVERIFY(filas[0].endsWith(",\"PsE\",\"sin_actualizar\",\"error\""));
        // Every row has as many commas as the header. This holds because the out-of-date names are
        // joined with ';', so no cell adds a comma.
        for (const QByteArray& fila : filas) QCOMPARE(fila.count(','), filas[0].count(','));
        QVERIFY(filas[5].endsWith(",\"Es una carpeta\""));
        // A number out of date is never a cell's number: a zero roughness with
        // mulching leaves SC, SR (its block stopped), C, A and T empty, and names them.
        const QList<QByteArray> encabezado = filas[0].split(',');
        // filas[4] is d-mulching.bvx: the header takes row 0, and a, b and c take rows 1 to 3.
        const QList<QByteArray> mulching = filas[4].split(',');
        for (const char* clave : {"Scs", "Srs", "Fcm", "TeE", "PsE"})
            QCOMPARE(mulching[encabezado.indexOf('"' + QByteArray(clave) + '"')], QByteArray("\"\""));
        QCOMPARE(mulching[encabezado.indexOf("\"sin_actualizar\"")], QByteArray("\"Scs;Srs;Fcm;TeE;PsE\""));
        QVERIFY(!filas[1].split(',')[encabezado.indexOf("\"TeE\"")].isEmpty());
    }

    // A sweep gives the product of its ranges in order, the last varying fastest,
    // and each point is what «ladera» gives for the project saved with its values.
    void BarridoEsElProductoDeSusRangos() {
        // Saves the default project as the base of the sweep, so the base holds Longitud=60 and
        // Tipo_practica=0.
        QTemporaryDir carpeta;
        const QString base = carpeta.filePath(QStringLiteral("base.bvx"));
        QCOMPARE(Ejecutar({QStringLiteral("ladera"), QStringLiteral("--guardar"), base}).estado, 0);
        // Longitud takes 20, 40 and 60 and the practice takes 1 and 2, so the sweep has 3 × 2 = 6
        // points.
        const TSalida barrido = Ejecutar({QStringLiteral("barrido"), base, QStringLiteral("--variar"),
                                          QStringLiteral("Geometria.Longitud=20:60:20"), QStringLiteral("--variar"),
                                          QStringLiteral("Condicionantes.Tipo_practica=1:2:1")});
        QCOMPARE(barrido.estado, 0);
        // Its errors go to a pipe, not a terminal: no progress lines.
        QCOMPARE(barrido.errores, QByteArray());
        // One JSON object per point, one per line.
        const QList<QByteArray> lineas = barrido.salida.trimmed().split('\n');
        QCOMPARE(lineas.size(), 6);
        QFile archivo(base);
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        const QByteArray texto = archivo.readAll();
        int i = 0;
        for (const int longitud : {20, 40, 60}) {
            for (const int practica : {1, 2}) {
                QJsonObject punto = QJsonDocument::fromJson(lineas[i++]).object();
                // Each point carries its varied values under their "Section.Key" names. Taking
                // them out leaves exactly what «ladera» prints.
                QCOMPARE(punto.take("Geometria.Longitud").toDouble(), double(longitud));
                QCOMPARE(punto.take("Condicionantes.Tipo_practica").toDouble(), double(practica));
                QByteArray variado = texto;
                // The base file is edited line by line into the project a point stands for; the
                // replaced lines are the ones the default save writes.
                variado.replace("Longitud=60\r\n", "Longitud=" + QByteArray::number(longitud) + "\r\n");
                variado.replace("Tipo_practica=0\r\n", "Tipo_practica=" + QByteArray::number(practica) + "\r\n");
                // The same file is truncated and rewritten for each point, then run through
                // «ladera» alone for comparison.
                const QString ruta = carpeta.filePath(QStringLiteral("punto.bvx"));
                QFile salida(ruta);
                QVERIFY(salida.open(QIODevice::WriteOnly | QIODevice::Truncate));
                salida.write(variado);
                salida.close();
                const QJsonObject sola =
                    QJsonDocument::fromJson(Ejecutar({QStringLiteral("ladera"), ruta}).salida).object();
                QVERIFY2(punto == sola, qPrintable(QStringLiteral("%1 m, práctica %2").arg(longitud).arg(practica)));
            }
        }
    }

    // The reports as files: the PDF holds what the tab shows, the RTF is the report
    // itself, and either replaces an older file only once written.
    void ReporteEscribePdfYRtf() {
        // Only the desktop build writes reports; under Node this test is skipped.
        SOLO_EN_EL_ESCRITORIO();
        QTemporaryDir carpeta;
        const QString pdf = carpeta.filePath(QStringLiteral("ladera.pdf"));
        const QString rtf = carpeta.filePath(QStringLiteral("ladera.RTF"));
        // The extension given with -o picks the format: .pdf here, .RTF below.
        const TSalida r = Ejecutar({QStringLiteral("reporte"), QStringLiteral("-o"), pdf});
        QCOMPARE(r.estado, 0);
        // A report written without trouble leaves standard error empty.
        QCOMPARE(r.errores, QByteArray());
        const QString texto = TextoDePdf(pdf);
        // Every line of the erosion results, with its value as its field shows it.
        for (const char* linea :
             {"Factor de Erosividad de Lluvia-Escorrentía (R) 6865.734 MJ/ha mm/hr",
              "Factor de Producción (X) 92090 MJ mm/h", "Factor de Erosibilidad del Suelo (K) 0.04 ton h/MJ/mm",
              "Factor Topográfico (LS) 1.043 -", "Factor de Cobertura-Manejo (C) 0.038 -",
              "Subfactor de Uso Previo del Suelo (PLU) 0.662 -", "Subfactor de Cobertura de Follaje (CC) 0.326 -",
              "Subfactor de Cobertura Superficial (SC) 0.251 -", "Subfactor de Rugosidad Superficial (SR) 0.697 -",
              "Subfactor de Humedad del Suelo (SM) 1 -", "Factor de Práctica de Soporte (P) 0.872 -",
              "Factor de Práctica de Soporte Básico (Pb) 0.454 -",
              "Factor de Práctica de Soporte con Efecto de Tormentas (Pt) 0.3 -",
              "Factor de Práctica de Soporte con Efecto de Desnivel (Pg) 0.872 -",
              "Tasa de Erosión (A) 9.35051 ton/ha/año", "Producción de Sedimentos (T) 125.418 ton"})
            QVERIFY2(texto.contains(QString::fromUtf8(linea)), linea);

        // The RTF comes from the same default project and is checked on its raw bytes.
        QCOMPARE(Ejecutar({QStringLiteral("reporte"), QStringLiteral("-o"), rtf}).estado, 0);
        QFile archivo(rtf);
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        const QByteArray bytes = archivo.readAll();
        // The file begins with the RTF header.
        QVERIFY(bytes.startsWith("{\\rtf1"));
        // Windows-1252: "ó" is one byte.
        QVERIFY(bytes.contains("Tasa de Erosi\xf3n (A) 9.35051 ton/ha/a\xf1o\\par "));
    }

    // The report writer is a module beside the program; a copy of the program
    // without it still computes, and says what it lacks for a report.
    void SinElModuloDeReportesLoDice() {
        // Builds a folder with a copy of the program and its report template, without the report
        // module, to see how each order behaves without it.
        SOLO_EN_EL_ESCRITORIO();
        QTemporaryDir carpeta;
        const QString copia = carpeta.filePath(QStringLiteral("brovel-calc"));
        // Only the executable is copied; the module that sits next to the real program is left
        // behind.
        QVERIFY(QFile::copy(QStringLiteral(BROVEL_CALC), copia));
        QVERIFY(QDir().mkpath(carpeta.filePath(QStringLiteral("Reportes"))));
        // The template comes from the Reportes folder next to the real program and is placed the
        // same way next to the copy, so the only thing missing is the module.
        const QString modelo =
            QFileInfo(QStringLiteral(BROVEL_CALC)).absolutePath() + QStringLiteral("/Reportes/ModeloRep.rtf");
        QVERIFY(QFile::copy(modelo, carpeta.filePath(QStringLiteral("Reportes/ModeloRep.rtf"))));
        QProcess proceso;
        proceso.start(copia,
                      {QStringLiteral("reporte"), QStringLiteral("-o"), carpeta.filePath(QStringLiteral("x.rtf"))});
        QVERIFY(proceso.waitForFinished(30000));
        // Without the module, the report ends with status 1 and one line naming the library it
        // looked for.
        QCOMPARE(proceso.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(proceso.readAllStandardError()).trimmed(),
                 QStringLiteral("brovel-calc: no se pudo escribir el reporte: falta el módulo de reportes "
                                "libbrovel_escritor.so junto al programa"));
        // A failed report creates no output file at all.
        QVERIFY(!QFile::exists(carpeta.filePath(QStringLiteral("x.rtf"))));
        // The same QProcess is reused once the first run has finished; computing does not need the
        // module.
        proceso.start(copia, {QStringLiteral("ladera")});
        QVERIFY(proceso.waitForFinished(30000));
        QCOMPARE(proceso.exitCode(), 0);
    }

    // Under Node both report orders end with status 1 and one line that says why,
    // and write nothing.
    void SinEscritorioElReporteLoDice() {
#ifndef BROVEL_CALC_WEB
        // This test covers only the Node build; the desktop build writes reports and is checked by
        // the tests above.
        QSKIP("el programa de escritorio escribe los reportes");
#endif
        QTemporaryDir carpeta;
        const QString salida = carpeta.filePath(QStringLiteral("x.rtf"));
        // Both report orders, with valid arguments, so the failure comes from the missing desktop
        // program and not from the arguments.
        for (const QStringList& argumentos :
             {QStringList{"reporte", "-o", salida}, QStringList{"reporte-escorrentia", "--nc", "80", "-o", salida}}) {
            const TSalida r = Ejecutar(argumentos);
            QCOMPARE(r.estado, 1);
            // The whole of standard error is exactly this one line, with its trailing newline.
            QCOMPARE(QString::fromUtf8(r.errores),
                     QStringLiteral("brovel-calc: no se pudo escribir el reporte: los reportes necesitan el programa "
                                    "de escritorio\n"));
            QVERIFY(!QFile::exists(salida));
        }
    }

    // A runoff report with a curve number of 80 holds that number, the peak flow and one table row
    // per hydrograph ordinate.
    void ReporteEscorrentiaTieneElHidrograma() {
        SOLO_EN_EL_ESCRITORIO();
        QTemporaryDir carpeta;
        const QString pdf = carpeta.filePath(QStringLiteral("cuenca.pdf"));
        const TSalida r = Ejecutar({QStringLiteral("reporte-escorrentia"), QStringLiteral("--nc"), QStringLiteral("80"),
                                    QStringLiteral("-o"), pdf});
        QCOMPARE(r.estado, 0);
        const QString texto = TextoDePdf(pdf);
        // On failure the whole PDF text is printed, so the actual wording can be compared.
        QVERIFY2(texto.contains(QStringLiteral("Número de Curva 80 -")), qPrintable(texto));
        QVERIFY(texto.contains(QStringLiteral("Caudal pico ")));
        // The hydrograph table, one row per ordinate.
        const QJsonObject json =
            QJsonDocument::fromJson(
                Ejecutar({QStringLiteral("escorrentia"), QStringLiteral("--nc"), QStringLiteral("80")}).salida)
                .object();
        // The ordinate count comes from «escorrentia» with the same curve number. Requiring more
        // than five makes the row count a real check.
        const int ordenadas = json[QStringLiteral("CantidadHe")].toInt();
        QVERIFY(ordenadas > 5);
        // Each ordinate row of the PDF carries one "Valor: ".
        QCOMPARE(texto.count(QStringLiteral("Valor: ")), ordenadas);
        QVERIFY(texto.contains(QStringLiteral("Nota: tiempos en horas, Histograma en m³/s.")));
    }

    // Columns: the arguments, the expected status, and text expected in standard output and
    // standard error. An empty text is contained in any output, so it checks nothing. The rows use
    // 2 for arguments that are refused before any work, and 1 for a file that cannot be read or
    // written.
    void AyudaYArgumentosErroneos_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("estado");
        QTest::addColumn<QString>("enSalida");
        QTest::addColumn<QString>("enErrores");
        // clang-format off
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Uso: brovel-calc" << "";
        // A long description wraps onto an indented line, and the next order follows it, so no
        // description is cut off by the wrapping.
        QTest::newRow("--help, cada descripción entera") << QStringList{"--help"} << 0
                                                       << "como lo muestra\n                                               la ventana\n  escorrentia" << "";
        QTest::newRow("ladera --help") << QStringList{"ladera", "--help"} << 0 << "ladera" << "";
        // A run with no order at all is an argument error.
        QTest::newRow("sin orden") << QStringList{} << 2 << "" << "falta la orden";
        QTest::newRow("orden desconocida") << QStringList{"cuenca"} << 2 << "" << "orden desconocida: cuenca";
        QTest::newRow("argumento de más") << QStringList{"ladera", "a", "b"} << 2 << "" << "argumento";
        QTest::newRow("ladera sin archivo") << QStringList{"ladera", "/no/existe.bvx"} << 1 << "" << "no se pudo leer";
        QTest::newRow("--guardar sin salida") << QStringList{"ladera", "--guardar"} << 2 << "" << "--guardar";
        QTest::newRow("tabla desconocida") << QStringList{"tabla", "TC7"} << 2 << "" << "tabla desconocida: TC7";
        QTest::newRow("dos tablas") << QStringList{"tabla", "TC1", "TC2"} << 2 << "" << "argumento";
        QTest::newRow("--todo dos veces") << QStringList{"tabla", "--todo", "TC1", "--todo"} << 2 << "" << "«--todo»";
        QTest::newRow("claves con argumento") << QStringList{"claves", "Fes"} << 2 << "" << "argumento inesperado";
        // An empty path is refused as an argument, with status 2, instead of being opened.
        QTest::newRow("ruta vacía") << QStringList{"ladera", ""} << 2 << "" << "la ruta del proyecto está vacía";
        QTest::newRow("--guardar vacío") << QStringList{"ladera", "--guardar", ""} << 2 << ""
                                         << "«--guardar» necesita un archivo de salida, no un texto vacío";
        QTest::newRow("--guardar dos veces") << QStringList{"ladera", "--guardar", "a.bvx", "--guardar", "b.bvx"} << 2
                                             << "" << "«--guardar» se dio más de una vez";
        // The newline and the ESC sequence in the code come back escaped as \x0A and \x1B, so the
        // message stays on one line and cannot act on the terminal.
        QTest::newRow("código con salto de línea") << QStringList{"tabla", QStringLiteral("TC1\n\x1b[2J")} << 2 << ""
                                                   << "tabla desconocida: TC1\\x0A\\x1B[2J";
        QTest::newRow("--campos dos veces") << QStringList{"ladera", "--campos", "--campos"} << 2 << ""
                                            << "«--campos» se dio más de una vez";
        QTest::newRow("--campos en otra orden") << QStringList{"lote", "--campos"} << 2 << "" << "--campos";
        QTest::newRow("--zumbrel sin valor") << QStringList{"ladera", "--zumbrel"} << 2 << ""
                                             << "«--zumbrel» necesita extrema, evento o ambos";
        QTest::newRow("--zumbrel desconocido") << QStringList{"ladera", "--zumbrel", "todo"} << 2 << ""
                                               << "«--zumbrel» necesita extrema, evento o ambos, no «todo»";
        // A decimal comma is not a number; the message quotes the text as given.
        QTest::newRow("número que no es") << QStringList{"escorrentia", "--area", "7,5"} << 2 << ""
                                          << "«--area» necesita un número, no «7,5»";
        // "1,,3" has an empty element between the commas, and the message names it as «».
        QTest::newRow("lluvia con un hueco") << QStringList{"escorrentia", "--lluvia", "1,,3"} << 2 << ""
                                             << "«--lluvia» necesita un número, no «»";
        QTest::newRow("uso fuera de la lista") << QStringList{"escorrentia", "--uso", "5"} << 2 << ""
                                               << "«--uso» necesita 0, 1, 2 o 3, no «5»";
        // A fixed abstraction and a computed one cannot be given together.
        QTest::newRow("abstracción dos veces") << QStringList{"escorrentia", "--abstraccion", "5",
                                                                "--abstraccion-calculada"}
                                               << 2 << "" << "se excluyen";
        // Giving an option twice is refused even when both values are valid.
        QTest::newRow("opción repetida") << QStringList{"escorrentia", "--nc", "70", "--nc", "80"} << 2 << ""
                                         << "«--nc» se dio más de una vez";
        QTest::newRow("datos que no existen") << QStringList{"escorrentia", "--datos", "/no/existe.zbr"} << 1 << ""
                                              << "No se pudo abrir \"/no/existe.zbr\"";
        QTest::newRow("lote sin proyectos") << QStringList{"lote"} << 2 << "" << "«lote» necesita proyectos o una carpeta";
        QTest::newRow("lote con opción desconocida") << QStringList{"lote", "--json", "a.bvx"} << 2 << ""
                                                     << "argumento inesperado para «lote»: «--json»";
        QTest::newRow("barrido sin variar") << QStringList{"barrido", "a.bvx"} << 2 << ""
                                            << "«barrido» necesita al menos un «--variar»";
        // Only the entries of a project can be varied; an unknown key is named back as written.
        QTest::newRow("barrido de una clave desconocida")
            << QStringList{"barrido", "a.bvx", "--variar", "Geometria.Ancho=1:2:1"} << 2 << ""
            << "«Geometria.Ancho» no es una entrada de un proyecto";
        QTest::newRow("barrido sin sección") << QStringList{"barrido", "a.bvx", "--variar", "Longitud=1:2:1"} << 2 << ""
                                             << "«--variar» necesita SECCION.CLAVE=DESDE:HASTA:PASO";
        // A range that runs backwards and a zero step give the same message, since in neither case
        // does the step lead from DESDE to HASTA.
        QTest::newRow("barrido con rango al revés")
            << QStringList{"barrido", "a.bvx", "--variar", "Geometria.Longitud=20:10:5"} << 2 << ""
            << "el paso no lleva de DESDE a HASTA";
        QTest::newRow("barrido con paso cero")
            << QStringList{"barrido", "a.bvx", "--variar", "Geometria.Longitud=1:10:0"} << 2 << ""
            << "el paso no lleva de DESDE a HASTA";
        QTest::newRow("barrido con rango ilegible")
            << QStringList{"barrido", "a.bvx", "--variar", "Geometria.Longitud=1:x:1"} << 2 << "" << "rango no válido";
        // 0:10000:1 gives 10001 values per entry, and 10001 × 10001 = 100020001 points, more than
        // the 10000000 allowed.
        QTest::newRow("barrido demasiado grande")
            << QStringList{"barrido", "a.bvx", "--variar", "Geometria.Longitud=0:10000:1", "--variar",
                           "Geometria.Declive=0:10000:1"}
            << 2 << "" << "más de los 10000000 que admite";
        QTest::newRow("lote con --csv repetido") << QStringList{"lote", "--csv", "--csv", "a.bvx"} << 2 << ""
                                                 << "«--csv» se dio más de una vez";
        QTest::newRow("barrido con --csv repetido")
            << QStringList{"barrido", "a.bvx", "--variar", "Geometria.Longitud=1:2:1", "--csv", "--csv"} << 2 << ""
            << "«--csv» se dio más de una vez";
        // Section and key match without regard to case. The second spelling is named as the one
        // varied again.
        QTest::newRow("barrido de una entrada dos veces")
            << QStringList{"barrido", "a.bvx", "--variar", "Geometria.Longitud=1:2:1", "--variar",
                           "geometria.LONGITUD=3:4:1"}
            << 2 << "" << "«geometria.LONGITUD» se varía más de una vez";
        // Each range gives 2200001 values, and 2200001³ = 10648014520006600001. That is past 2⁶³
        // but within 64 bits, so the exact count can still be printed.
        QTest::newRow("barrido cuyos puntos no caben en 63 bits")
            << QStringList{"barrido", "a.bvx", "--variar", "Geometria.Longitud=0:2200000:1", "--variar",
                           "Geometria.Declive=0:2200000:1", "--variar", "Suelo.Diam_Punto_1=0:2200000:1"}
            << 2 << "" << "el barrido tendría 10648014520006600001 puntos, más de los 10000000 que admite";
        // Each range gives 9999999 values, whose cube is about 10²¹, past 2⁶⁴ − 1 =
        // 18446744073709551615. The message then gives that bound instead of a count.
        QTest::newRow("barrido cuyos puntos no caben en 64 bits")
            << QStringList{"barrido", "a.bvx", "--variar", "Geometria.Longitud=0:9999998:1", "--variar",
                           "Geometria.Declive=0:9999998:1", "--variar", "Suelo.Diam_Punto_1=0:9999998:1"}
            << 2 << "" << "el barrido tendría más de 18446744073709551615 puntos, más de los 10000000 que admite";
        // A newline in the output path is escaped in the message, keeping it to one line next to
        // the system's reason.
        QTest::newRow("reporte en un nombre con un salto de línea")
            << QStringList{"reporte", "-o", "/no/existe/a\nb.rtf"} << 1 << ""
            << "No se pudo guardar \"/no/existe/a\\x0Ab.rtf\": No existe el archivo o la carpeta";
        QTest::newRow("reporte en un nombre con ESC")
            << QStringList{"reporte", "-o", "/no/existe/\x1b.pdf"} << 1 << "" << "\"/no/existe/\\x1B.pdf\"";
        QTest::newRow("reporte sin salida") << QStringList{"reporte"} << 2 << ""
                                            << "falta «-o SALIDA.pdf» o «-o SALIDA.rtf»";
        QTest::newRow("reporte en un tipo desconocido") << QStringList{"reporte", "-o", "x.docx"} << 2 << ""
                                                        << "«-o» necesita un archivo .pdf o .rtf, no «x.docx»";
        QTest::newRow("reporte con dos salidas") << QStringList{"reporte", "-o", "a.pdf", "-o", "b.pdf"} << 2 << ""
                                                 << "«-o» se dio más de una vez";
        QTest::newRow("reporte con -o vacío") << QStringList{"reporte", "-o", ""} << 2 << ""
                                              << "«-o» necesita un archivo de salida";
        // The project is read before any report is written, so a missing project fails the same
        // way it does for «ladera».
        QTest::newRow("reporte de un proyecto que no existe")
            << QStringList{"reporte", "/no/existe.bvx", "-o", "/tmp/x.pdf"} << 1 << "" << "no se pudo leer";
        QTest::newRow("reporte en una carpeta que no existe")
            << QStringList{"reporte", "-o", "/no/existe/x.rtf"} << 1 << "" << "No se pudo guardar \"/no/existe/x.rtf\": No existe el archivo o la carpeta";
        QTest::newRow("reporte-escorrentia con una opción errónea")
            << QStringList{"reporte-escorrentia", "--uso", "9", "-o", "x.pdf"} << 2 << ""
            << "«--uso» necesita 0, 1, 2 o 3, no «9»";
        // A folder and a device are refused by their kind instead of being read; reading /dev/zero
        // would never end.
        QTest::newRow("carpeta") << QStringList{"ladera", "/tmp"} << 1 << "" << "no se pudo leer «/tmp»: Es una carpeta";
        QTest::newRow("dispositivo") << QStringList{"ladera", "/dev/zero"} << 1 << ""
                                     << "no se pudo leer «/dev/zero»: No es un archivo: es un dispositivo";
        // A file that is there and holds no project is refused, not opened as a new one.
        QTest::newRow("un programa como proyecto") << QStringList{"ladera", "/bin/sh"} << 1 << ""
                                                   << "no se pudo leer «/bin/sh»: El archivo no es un proyecto de Brovel";
        QTest::newRow("barrido de un programa")
            << QStringList{"barrido", "/bin/sh", "--variar", "Geometria.Longitud=20:60:20"} << 1 << ""
            << "no se pudo leer «/bin/sh»: El archivo no es un proyecto de Brovel";
        // A sweep that leaves the range of the field its entry stands for.
        QTest::newRow("barrido más allá del campo")
            << QStringList{"barrido", "a.bvx", "--variar", "Geometria.Longitud=20:200:20"} << 2 << ""
            << "brovel-calc: «--variar Geometria.Longitud=20:200:20»: El valor ingresado se encuentra fuera del "
               "rango permitido";
        // A section and key in lower case are accepted; the negative start of the range is what
        // gets refused.
        QTest::newRow("barrido por debajo del campo")
            << QStringList{"barrido", "a.bvx", "--variar", "geometria.declive=-10:10:5"} << 2 << ""
            << "«--variar geometria.declive=-10:10:5»: El valor ingresado se encuentra fuera del rango permitido (0 - ";
        // Series elements, lists and options have their domains too; a point finer
        // than the field keeps would label a row with a number never used.
        QTest::newRow("barrido de lluvias negativas")
            << QStringList{"barrido", "a.bvx", "--variar", "Forzantes.cant_lluvia_4=-20:0:10"} << 2 << ""
            << "«--variar Forzantes.cant_lluvia_4=-20:0:10»: El valor ingresado se encuentra fuera del rango permitido (0 - ";
        QTest::newRow("barrido de pasantes negativos")
            << QStringList{"barrido", "a.bvx", "--variar", "Suelo.porc_pasa_9=-50:-10:20"} << 2 << ""
            << "«--variar Suelo.porc_pasa_9=-50:-10:20»: El valor ingresado se encuentra fuera del rango permitido (0 - 1E2)";
        // An option entry takes only the integers in its list: 10 is outside it, and a step of 0.5
        // produces non-integers.
        QTest::newRow("barrido de prácticas que no hay")
            << QStringList{"barrido", "a.bvx", "--variar", "Condicionantes.Tipo_practica=0:10:1"} << 2 << ""
            << "«Condicionantes.Tipo_practica» toma números enteros de 0 a 3, no 10";
        QTest::newRow("barrido de prácticas fraccionarias")
            << QStringList{"barrido", "a.bvx", "--variar", "Condicionantes.Tipo_practica=0:3:0.5"} << 2 << ""
            << "toma números enteros de 0 a 3, no 0.5";
        // The field keeps three decimals, so a step of 0.0001 would give point values that round
        // to 0 and would label rows with numbers never used.
        QTest::newRow("barrido más fino que el campo")
            << QStringList{"barrido", "a.bvx", "--variar", "Suelo.Humedad=0:0.002:0.0001"} << 2 << ""
            << "«Subfactor de humedad del suelo (SM)» se muestra con 3 decimales: 0.0001 se leería como 0";
        // /dev/null is refused as a save target because it is a device, not a file.
        QTest::newRow("guardar en un dispositivo") << QStringList{"ladera", "--guardar", "/dev/null"} << 1 << ""
                                                   << "No es un archivo: es un dispositivo";
        // clang-format on
        // A number outside the range of the field the option stands for is refused
        // with the window's message.
        const QString fuera = QStringLiteral("El valor ingresado se encuentra fuera del rango permitido");
        // clang-format off
        QTest::newRow("nc fuera de rango") << QStringList{"escorrentia", "--nc", "150"} << 2 << ""
                                           << "brovel-calc: «--nc 150»: " + fuera + " (0 - 1E2)";
        QTest::newRow("área negativa") << QStringList{"escorrentia", "--area", "-5"} << 2 << "" << "«--area -5»: " + fuera;
        QTest::newRow("paso negativo") << QStringList{"escorrentia", "--paso", "-5"} << 2 << "" << "«--paso -5»: " + fuera;
        QTest::newRow("lluvia negativa")
            << QStringList{"escorrentia", "--lluvia", "5,-1"} << 2 << "" << "«--lluvia 5,-1»: " + fuera;
        // 100 is the upper limit and is accepted, so the output carries "Nc": 100.
        QTest::newRow("nc en el borde") << QStringList{"escorrentia", "--nc", "100"} << 0 << "\"Nc\": 100" << "";
        // clang-format on
    }
    // Runs each row and checks its status and the expected text in each output.
    void AyudaYArgumentosErroneos() {
        QFETCH(QStringList, argumentos);
        QFETCH(int, estado);
        QFETCH(QString, enSalida);
        QFETCH(QString, enErrores);
#ifdef BROVEL_CALC_WEB
        // Past its arguments and the project, a report under Node ends with the one reason.
        if (argumentos.value(0).startsWith(QStringLiteral("reporte")) && estado == 1 &&
            !enErrores.contains(QStringLiteral("no se pudo leer")))
            enErrores =
                QStringLiteral("no se pudo escribir el reporte: los reportes necesitan el programa de escritorio");
#endif
        const TSalida r = Ejecutar(argumentos);
        QCOMPARE(r.estado, estado);
        QVERIFY(QString::fromUtf8(r.salida).contains(enSalida));
        QVERIFY(QString::fromUtf8(r.errores).contains(enErrores));
        // Any failing run writes exactly one line to standard error: once trimmed, it has no
        // newline left.
        if (estado != 0) QCOMPARE(QString::fromUtf8(r.errores).trimmed().count(QLatin1Char('\n')), 0);
    }

    // Each option of «escorrentia» takes what its control in the window takes: at
    // the limits of its field's range (or of its list) it runs, just outside it is
    // refused with status 2 and one line naming the option and the value.
    void EscorrentiaCadaOpcionEnSuDominio_data() {
        // Each row is one option with one value, run as «escorrentia» alone.
        QTest::addColumn<QString>("opcion");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("motivo");  // empty: it runs
        // The message starts with ": " because the expected text is built as «option value»
        // followed by it. Only the lower bound of the range is fixed here.
        const QString fuera = QStringLiteral(": El valor ingresado se encuentra fuera del rango permitido (0 - ");
        // The land-use option has a fixed list, so its message quotes the value instead of a
        // range.
        const QString uso = QStringLiteral("«--uso» necesita 0, 1, 2 o 3, no «%1»");
        struct Caso {
            const char* opcion;
            const char* valor;
            QString motivo;
        };
        // Each limit is paired with a value 0.001 outside it. For --lluvia the bad value is also
        // checked as the third element of a list, and for --uso "1.0" is refused even though it
        // equals 1.
        const Caso casos[] = {
            {"--distancia", "0", {}},
            {"--distancia", "-0.001", fuera},
            {"--desnivel", "0", {}},
            {"--desnivel", "-0.001", fuera},
            {"--area", "0", {}},
            {"--area", "-0.001", fuera},
            {"--abstraccion", "0", {}},
            {"--abstraccion", "-0.001", fuera},
            {"--paso", "0", {}},
            {"--paso", "-0.001", fuera},
            {"--nc", "0", {}},
            {"--nc", "100", {}},
            {"--nc", "-0.001", fuera},
            {"--nc", "100.001", fuera},
            {"--lluvia", "0", {}},
            {"--lluvia", "-0.001", fuera},
            {"--lluvia", "7,0,-0.001", fuera},
            {"--uso", "0", {}},
            {"--uso", "3", {}},
            {"--uso", "4", uso.arg("4")},
            {"--uso", "-1", uso.arg("-1")},
            {"--uso", "1.0", uso.arg("1.0")},
        };
        // Each row is named "option value", such as "--nc 100.001".
        for (const Caso& c : casos)
            QTest::addRow("%s %s", c.opcion, c.valor)
                << QString::fromLatin1(c.opcion) << QString::fromLatin1(c.valor) << c.motivo;
    }
    // An empty motivo means the value must run cleanly: status 0 and nothing on standard error.
    void EscorrentiaCadaOpcionEnSuDominio() {
        QFETCH(QString, opcion);
        QFETCH(QString, valor);
        QFETCH(QString, motivo);
        const TSalida r = Ejecutar({QStringLiteral("escorrentia"), opcion, valor});
        const QString errores = QString::fromUtf8(r.errores).trimmed();
        if (motivo.isEmpty()) {
            QCOMPARE(r.estado, 0);
            QVERIFY2(errores.isEmpty(), qPrintable(errores));
            return;
        }
        QCOMPARE(r.estado, 2);
        // A refused option prints nothing on standard output.
        QVERIFY(r.salida.isEmpty());
        QCOMPARE(errores.count(QLatin1Char('\n')), 0);
        // For --uso the row holds the whole message; for the other options the message is built as
        // «option value» plus the range text.
        const QString esperado = opcion == QStringLiteral("--uso") ? motivo : "«" + opcion + " " + valor + "»" + motivo;
        QVERIFY2(errores.contains(esperado), qPrintable(errores));
    }

    // A computation that stopped names what it left behind instead of passing its
    // numbers off as answers; the exchange carries that to the slope.
    void EscorrentiaNombraLoQueNoSePudoCalcular() {
        // A step of 0 is within the option's range, so it is accepted, but the computation stops.
        // The keys it could not compute are then named.
        const QJsonObject json =
            QJsonDocument::fromJson(
                Ejecutar({QStringLiteral("escorrentia"), QStringLiteral("--paso"), QStringLiteral("0")}).salida)
                .object();
        QStringList viejos;
        for (const auto& nombre : json["sin_actualizar"].toArray()) viejos << nombre.toString();
        // The rain series, excess rain, hydrograph, volumes and peak are all named out of date, in
        // the order they are printed.
        QCOMPARE(viejos, (QStringList{"LlParcial", "LlAcumulada", "LlHietograma", "Svaeua", "SvaeuaParcial", "He",
                                      "Vte", "Vtesp", "Cp"}));
        // The default storm leaves nothing out of date, so the names above come from the zero
        // step.
        const QJsonObject bien = QJsonDocument::fromJson(Ejecutar({QStringLiteral("escorrentia")}).salida).object();
        QCOMPARE(bien["sin_actualizar"].toArray().size(), 0);
    }

    // An argument with bytes that are not text is shown escaped, not raw.
    void LosBytesQueNoSonTextoSeMuestranEscapados() {
        // Skipped under Node, which turns a byte that is not UTF-8 into U+FFFD before the program
        // sees it.
        NO_BAJO_NODE("Node pasa los argumentos como texto: un byte que no es UTF-8 llega como U+FFFD");
        QProcess proceso;
        // The shell builds the argument with printf from octal escapes, giving a T followed by
        // bytes that are not UTF-8. A QString argument could not carry such bytes unchanged.
        proceso.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("\"$0\" tabla \"$(printf 'T\\377\\001')\""),
                       QStringLiteral(BROVEL_CALC)});
        QVERIFY(proceso.waitForFinished(30000));
        QCOMPARE(proceso.exitCode(), 2);
        // The unreadable bytes come back as \xFF and \x01, with a hint to list the tables.
        QCOMPARE(proceso.readAllStandardError(),
                 QByteArray("brovel-calc: tabla desconocida: T\\xFF\\x01 (pruebe «brovel-calc tabla»)\n"));
    }

    // Output that cannot be written fails the run with one line saying why, whether
    // the disk is full or the output was closed.
    void UnaSalidaQueNoSePuedeEscribirFalla_data() {
        // Columns: a shell redirection of standard output, the order to run, and the system's
        // reason expected in the message.
        QTest::addColumn<QString>("redireccion");
        QTest::addColumn<QString>("orden");
        QTest::addColumn<QString>("motivo");
        // clang-format off
        QTest::newRow("ladera, disco lleno") << ">/dev/full" << "ladera" << "No queda espacio en el disco";
        QTest::newRow("tabla, disco lleno") << ">/dev/full" << "tabla TC1" << "No queda espacio en el disco";
        QTest::newRow("lista de tablas, disco lleno") << ">/dev/full" << "tabla" << "No queda espacio en el disco";
        // ">&-" closes standard output, so every write to it fails with a bad descriptor,
        // including the help text.
        QTest::newRow("ladera, salida cerrada") << ">&-" << "ladera" << "El archivo no está abierto (descriptor erróneo)";
        QTest::newRow("ayuda, salida cerrada") << ">&-" << "--help" << "El archivo no está abierto (descriptor erróneo)";
        // clang-format on
    }
    void UnaSalidaQueNoSePuedeEscribirFalla() {
        QFETCH(QString, redireccion);
        // Only the closed-output rows are skipped under Node; the /dev/full rows still run.
        if (redireccion == QStringLiteral(">&-")) NO_BAJO_NODE("Node abre /dev/null en lugar de una salida cerrada");
        QFETCH(QString, orden);
        QFETCH(QString, motivo);
        QProcess proceso;
        // The order is spliced in unquoted, so "tabla TC1" reaches the program as two arguments.
        // The program path is passed as $0.
        proceso.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("\"$0\" %1 %2").arg(orden, redireccion),
                       QStringLiteral(BROVEL_CALC)});
        QVERIFY(proceso.waitForFinished(30000));
        // A failed write of the results turns a run that computed fine into status 1, with exactly
        // one line naming the reason.
        QCOMPARE(proceso.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(proceso.readAllStandardError()),
                 QStringLiteral("brovel-calc: no se pudo escribir la salida: %1\n").arg(motivo));
    }

    // A report is saved as a project is: what is not a file is never written over,
    // nor a read-only file, and the folder stays as it was.
    void UnReporteNoSeEscribeSobreLoQueNoEsUnArchivo_data() {
        // Columns: the report name, a shell command that prepares something of that name in the
        // empty folder, and the reason expected.
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("preparar");
        QTest::addColumn<QString>("motivo");
        // clang-format off
        QTest::newRow("dispositivo") << "n.pdf" << "mknod -m 666 n.pdf c 1 3" << "No es un archivo: es un dispositivo";
        QTest::newRow("tubería") << "p.rtf" << "mkfifo p.rtf" << "No es un archivo: es una tubería (FIFO)";
        // A link to a device is judged by what it points to, so it is refused like the device
        // itself.
        QTest::newRow("enlace a un dispositivo") << "x.pdf" << "mknod -m 666 nulo c 1 3 && ln -s nulo x.pdf"
                                                 << "No es un archivo: es un dispositivo";
        // A read-only file that already holds content must be left alone.
        QTest::newRow("solo lectura") << "r.rtf" << "echo viejo > r.rtf && chmod 444 r.rtf" << "Permiso denegado";
        // Two links pointing at each other fail to resolve, and the system's reason is reported.
        QTest::newRow("ciclo de enlaces") << "l1.pdf" << "ln -s l2.pdf l1.pdf && ln -s l1.pdf l2.pdf"
                                          << "Demasiados niveles de enlaces simbólicos";
        // clang-format on
    }
    // Prepares the case in a fresh folder, tries to write the report over it, and checks the
    // refusal and that the folder is unchanged.
    void UnReporteNoSeEscribeSobreLoQueNoEsUnArchivo() {
        SOLO_EN_EL_ESCRITORIO();
        QFETCH(QString, nombre);
        QFETCH(QString, preparar);
        QFETCH(QString, motivo);
        QTemporaryDir carpeta;
        QProcess proceso;
        proceso.setWorkingDirectory(carpeta.path());
        proceso.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), preparar});
        QVERIFY(proceso.waitForFinished(30000));
        // If the preparation fails, for instance mknod without root, the row is skipped instead of
        // failed.
        if (proceso.exitCode() != 0) QSKIP("esta máquina no deja crear el caso (mknod necesita root)");
        // The listing before the run: names, kinds, sizes and modes.
        const QByteArray antes = Listado(carpeta.path());
        const TSalida r = Ejecutar({QStringLiteral("reporte"), QStringLiteral("-o"), carpeta.filePath(nombre)});
        QCOMPARE(r.estado, 1);
        QVERIFY2(QString::fromUtf8(r.errores).contains(motivo), r.errores.constData());
        // The refusal is exactly one line.
        QCOMPARE(r.errores.count('\n'), 1);
        // An equal listing means no temporary file was left behind, and the existing entry keeps
        // its kind, size and mode.
        QCOMPARE(Listado(carpeta.path()), antes);
    }

    // Any name the system allows is saved, as the very bytes given: one of 255
    // bytes, created and then replaced, and one that is not UTF-8.
    void CualquierNombreSeGuardaTalCual() {
        SOLO_EN_EL_ESCRITORIO();
        QTemporaryDir carpeta;
        // 251 bytes plus ".rtf" make 255 bytes, the most a single name may have on the common
        // Linux file systems.
        const QByteArray largo = QByteArray(251, 'n') + ".rtf";
        // The first pass creates the file and the second writes over it, so both paths are tried
        // with the longest name.
        for (int vez = 0; vez < 2; ++vez) {
            QProcess proceso;
            proceso.setWorkingDirectory(carpeta.path());
            proceso.start(QStringLiteral(BROVEL_CALC),
                          {QStringLiteral("reporte"), QStringLiteral("-o"), QString::fromLatin1(largo)});
            QVERIFY(proceso.waitForFinished(30000));
            QCOMPARE(proceso.exitCode(), 0);
            QVERIFY(QFileInfo(carpeta.filePath(QString::fromLatin1(largo))).size() > 0);
        }
        QProcess proceso;
        proceso.setWorkingDirectory(carpeta.path());
        // The shell forms a name from two bytes that are not UTF-8, which a QString argument could
        // not carry unchanged.
        proceso.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("\"$0\" reporte -o \"$(printf '\\377\\376.rtf')\""),
                       QStringLiteral(BROVEL_CALC)});
        QVERIFY(proceso.waitForFinished(30000));
        QCOMPARE(proceso.exitCode(), 0);
        struct stat datos {};
        // stat on the raw bytes proves the file exists under exactly those bytes and not under a
        // converted name.
        QCOMPARE(::stat((QFile::encodeName(carpeta.path()) + "/\xFF\xFE.rtf").constData(), &datos), 0);
        // Only the long name and the byte name remain, so neither save left a temporary file
        // behind.
        QCOMPARE(Listado(carpeta.path()).count('\n'), 2);
    }

    // On a full disk the report fails with status 1 and the previous one stays whole.
    void UnDiscoLlenoDejaElReporteAnterior() {
        // Mounting needs root, so the test skips for other users.
        SOLO_EN_EL_ESCRITORIO();
        if (::geteuid() != 0) QSKIP("montar un sistema de archivos chico necesita root");
        QTemporaryDir carpeta;
        // The script mounts a 64 KiB tmpfs over the temporary folder; if that fails, it exits 77
        // and the test skips. Then it fills the space with an old report of 9647 bytes and a
        // 49152-byte filler, 58799 bytes together. It tries the report, prints the status, the
        // size of r.rtf and the number of entries, and unmounts.
        const QString guion = QStringLiteral(
            "mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 77\n"
            "cd \"$1\" && head -c 9647 /dev/zero | tr '\\0' v > r.rtf && head -c 49152 /dev/zero > relleno\n"
            "\"$0\" reporte -o r.rtf; estado=$?\n"
            "echo \"estado $estado\"; wc -c < r.rtf; ls -A | wc -l\n"
            "cd / && umount \"$1\"");
        QProcess proceso;
        proceso.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), guion, QStringLiteral(BROVEL_CALC), carpeta.path()});
        QVERIFY(proceso.waitForFinished(30000));
        if (proceso.exitCode() == 77) QSKIP("esta máquina no deja montar un sistema de archivos chico");
        // simplified() joins the three printed lines into one, for a single comparison.
        const QString salida = QString::fromUtf8(proceso.readAllStandardOutput()).simplified();
        // Status 1, the old report still exactly 9647 bytes, and only two entries, so no partial
        // file or temporary file was left.
        QCOMPARE(salida, QStringLiteral("estado 1 9647 2"));
        QVERIFY2(proceso.readAllStandardError().contains("No queda espacio en el disco"), "sin el motivo");
    }

    // A sweep is counted before anything is held for its points: even many huge
    // ranges are refused within a small memory.
    void UnBarridoEnormeSeRechazaSinReservarMemoria() {
        // Runs a shell command under a virtual memory limit of 400000 KiB and returns the status
        // and standard error; the timeout is 60 s here.
        const auto conLimite = [](const QString& orden) {
            QProcess proceso;
            proceso.start(
                QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("ulimit -v 400000; ") + orden, QStringLiteral(BROVEL_CALC)});
            proceso.waitForFinished(60000);
            return std::make_pair(proceso.exitCode(), proceso.readAllStandardError());
        };
        // Without this check, a build that needs more memory just to start would fail the test for
        // a reason unrelated to the sweep.
        if (conLimite(QStringLiteral("\"$0\" --help >/dev/null")).first != 0)
            QSKIP("esta compilación (con sanitizers) reserva más memoria virtual que el límite");
        QString orden = QStringLiteral("\"$0\" barrido a.bvx");
        // Sixteen ranges of 9999999 values each: a product far beyond any count that could be
        // held. The run must refuse it by counting before it reserves anything.
        for (int k = 1; k <= 16; ++k) orden += QStringLiteral(" --variar Suelo.Diam_Punto_%1=0:9999998:1").arg(k);
        const auto [estado, errores] = conLimite(orden);
        // A refusal within the memory limit gives status 2 and the usual message, not a crash from
        // a failed allocation.
        QCOMPARE(estado, 2);
        QVERIFY2(errores.contains("más de los 10000000 que admite"), errores.constData());
    }

    // A pipe is refused at once, without waiting for anyone to write into it.
    void UnaTuberiaSeRechazaSinEsperar() {
        // Opening a FIFO to read blocks until a writer opens it. Without a refusal by kind, the
        // run would hit Ejecutar's 30 s timeout and report -1.
        QTemporaryDir carpeta;
        const QString fifo = carpeta.filePath(QStringLiteral("tuberia.bvx"));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
        // The pipe is refused both as a project to read and as a file to save to.
        for (const QStringList& argumentos : {QStringList{"ladera", fifo}, QStringList{"ladera", "--guardar", fifo}}) {
            const TSalida r = Ejecutar(argumentos);
            QCOMPARE(r.estado, 1);
            QVERIFY2(r.errores.contains("No es un archivo: es una tubería (FIFO)"), r.errores.constData());
            // A refused pipe produces no results.
            QVERIFY(r.salida.isEmpty());
        }
    }
};

// Builds a main() with no GUI application object and runs every slot of PruebaBrovelCalc as a
// test.
QTEST_GUILESS_MAIN(PruebaBrovelCalc)
#include "BrovelCalc_test.moc"

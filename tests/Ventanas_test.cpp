/*
 * Qt Test suite for the slope window and the runoff window it owns. Before each test, init builds
 * a fresh test desktop and then a fresh slope window. The desktop records what the window
 * produces: modal dialogs, questions, errors, file dialogs and opened documents. Tests drive the
 * window the way a person would, by triggering actions, clicking buttons, switching tabs and
 * pressing keys, and then compare those records. Some tests run the application event loop and
 * queue work on zero-delay timers so that quit and close requests run inside that loop. Helpers
 * turn menus and tabs into string lists and build the expected help-error text.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>

#include "EscritorioDePrueba.h"
#include "ui/fields/Unidades.h"
#include "ui/windows/Comandos.h"
#include "ui/windows/GrillaResultados.h"
#include "ui/windows/MainBrovel.h"
#include "ui/windows/MainZumbrel.h"
#include "ui/windows/PanelEstado.h"

using namespace brovel;

namespace {

// The message names the help file with its whole path.
QString ErrorAyuda() {
    // The expected text ends with the absolute form of RutaAyuda(), so it matches both a relative
    // and an absolute help path.
    return QStringLiteral(
               "Error al querer abrir el archivo de ayuda. Dicho problema puede deberse a lo siguiente: o bien el "
               "archivo no existe, o no está instalado el programa Acrobat Reader.\n\nEl archivo de ayuda es:\n") +
           QFileInfo(RutaAyuda()).absoluteFilePath();
}

// The menu's entries as "caption [shortcut]", "-" for a separator.
QStringList Entradas(QMenuBar* barra, int indice) {
    // A menu rendered this way catches a changed caption, access key, shortcut or separator in a
    // single comparison.
    QStringList entradas;
    // indice is the menu's place in the bar. In both windows 0 is the Archivo menu and 1 is the
    // Ayuda menu.
    const QMenu* menu = barra->actions().at(indice)->menu();
    // QAction::shortcut() returns only the primary shortcut, so an action with several shortcuts
    // shows just its first one. For example, Abrir shows "[Ctrl+A]" here even though it also has
    // QKeySequence::Open.
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator())
            entradas << QStringLiteral("-");
        else if (a->shortcut().isEmpty())
            entradas << a->text();
        else
            entradas << a->text() + " [" + a->shortcut().toString() + "]";
    }
    return entradas;
}

QStringList Pestanas(const QTabWidget* pestanas) {
    QStringList lista;
    // Each tab is written as "objectName=caption", for example "Geometria=Geometría". A page that
    // is moved, renamed or retitled therefore changes the list.
    for (int i = 0; i < pestanas->count(); ++i) lista << pestanas->widget(i)->objectName() + "=" + pestanas->tabText(i);
    return lista;
}

// The help document lies where the program looks for it only while one of these
// lives.
struct DocumentoDeAyuda {
    DocumentoDeAyuda() {
        // The folder is created first because QFile does not create missing directories, and the
        // open would fail without it.
        QDir().mkpath(QFileInfo(RutaAyuda()).path());
        QFile archivo(RutaAyuda());
        archivo.open(QIODevice::WriteOnly);
        // The file holds only a PDF header line, which is enough for it to exist where RutaAyuda()
        // points.
        archivo.write("%PDF-1.4\n");
    }
    // The whole help folder is removed, not only the file, so the next test starts without it.
    ~DocumentoDeAyuda() { QDir(QFileInfo(RutaAyuda()).path()).removeRecursively(); }
};

}  // namespace

class PruebaVentanas : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The desktop is built before the window, because the about box appears while the window
        // is being constructed and must already be recorded.
        escritorio = std::make_unique<TEscritorioDePrueba>();
        ventana = std::make_unique<TMainFormBrovel>();
    }
    void cleanup() {
        // Teardown runs in the reverse order of init: the window is destroyed before the desktop
        // it was built against.
        ventana.reset();
        escritorio.reset();
    }

    void alArrancarMuestraElAcercaDeYLaVentanaSinNombre() {
        QCOMPARE(escritorio->modales, QStringList{"Acerca de Brovel"});
        QCOMPARE(TituloMostrado(*ventana), QStringLiteral("Brovel - Sin Nombre"));
        QCOMPARE(ventana->PageControl->currentIndex(), 0);
        QCOMPARE(ventana->PageControl->currentWidget()->objectName(), QStringLiteral("Geometria"));
        QCOMPARE(ventana->Panel1->text(), QStringLiteral("OK"));
        QVERIFY(!ventana->Panel1->EnError());
        // The status panel has a fixed height of 22 pixels.
        QCOMPARE(ventana->Panel1->height(), 22);
        // Room for a plot beside the fields, on a screen of 1366 × 768.
        QCOMPARE(ventana->size(), QSize(1210, 640));
        QVERIFY(ventana->Forma().RutaProyecto.empty());
        QVERIFY(ventana->RutaModeloReporte.endsWith(QStringLiteral("/Reportes/ModeloRep.rtf")));
        QVERIFY(QFileInfo(ventana->RutaModeloReporte).path().startsWith(QApplication::applicationDirPath()));
    }

    // The about box comes first: while it is shown, the runoff window does not exist
    // yet. It has no caption-bar buttons and names the version and the licence.
    void elAcercaDeSeMuestraAntesDeCrearElResto() {
        // The fixture's window is destroyed so that only the window built below exists. The hook
        // is set before that construction because the about box opens during it.
        ventana.reset();
        bool habiaEscorrentia = true;
        Qt::WindowFlags banderas;
        QString version;
        QString licencia;
        escritorio->alMostrarModal = [&](QDialog& caja) {
            // The box's parent is the window still under construction. Finding no TMainFormZumbrel
            // among its children shows that the runoff window is built after the box.
            habiaEscorrentia = caja.parentWidget()->findChild<TMainFormZumbrel*>() != nullptr;
            banderas = caja.windowFlags();
            version = caja.findChild<QLabel*>(QStringLiteral("Version"))->text();
            licencia = caja.findChild<QLabel*>(QStringLiteral("Licencia"))->text();
        };
        TMainFormBrovel nueva;
        QVERIFY(!habiaEscorrentia);
        // The two hint checks together confirm that the box has neither a close button nor
        // minimize and maximize buttons.
        QVERIFY(!(banderas & Qt::WindowCloseButtonHint));
        QVERIFY(!(banderas & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(version, QStringLiteral("Versión " BROVEL_VERSION));
        QVERIFY(licencia.contains(QStringLiteral("GPL-3.0-or-later")));
    }

    void salirTerminaElProgramaSinPreguntar() {
        // A zero-delay timer delays the trigger until exec() has started its loop. Without it, the
        // quit would be requested before any loop is running.
        QTimer::singleShot(0, ventana->Salir, &QAction::trigger);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(escritorio->errores.isEmpty());
        QCOMPARE(escritorio->modales, QStringList{"Acerca de Brovel"});
    }

    // With the project changed, Salir and the window's close button ask first;
    // Cancelar keeps the program and the window, No lets them go.
    void salirYCerrarPreguntanPorLosCambios() {
        // Changing a quantity marks the project as modified, which is what makes Salir and close
        // ask before letting go.
        ventana->euLt->SetBaseValue(70);
        // Answers are consumed in order: the first Cancel goes to Salir, the second Cancel to the
        // first close(), and No to the second close().
        escritorio->respuestas = {QMessageBox::Cancel, QMessageBox::Cancel, QMessageBox::No};
        ventana->show();
        QTimer::singleShot(0, ventana->Salir, &QAction::trigger);
        // This timer ends the loop with code 7. Getting 7 back from exec() proves that the
        // cancelled Salir did not quit the application itself.
        QTimer::singleShot(10, qApp, [] { QApplication::exit(7); });
        QCOMPARE(QApplication::exec(), 7);
        QVERIFY(!ventana->close());
        QVERIFY(ventana->isVisible());
        QVERIFY(ventana->close());
        const QString pregunta = QStringLiteral("¿Desea guardar los cambios de «Sin Nombre»?");
        QCOMPARE(escritorio->preguntas, (QStringList{pregunta, pregunta, pregunta}));
        // The answer No lets the window close without discarding the changed quantity, so the form
        // still holds 70.
        QCOMPARE(ventana->Forma().Estado.Lt, 70.0);
    }

    // A result the last recalculation left behind is shown in muted red, its tooltip
    // saying why; once computed again it looks and reads as before.
    void unResultadoDesactualizadoSeVe() {
        TUnidades* ls = ventana->euFtEResultado;
        const QColor normal = ls->palette().color(QPalette::Text);
        const QString ayuda = ls->toolTip();
        // Index 5 is the Erosión tab.
        ventana->PageControl->setCurrentIndex(5);
        // A negative value makes the "Pendiente del Brovel" input out of range, which leaves the
        // result from the previous calculation on screen.
        ventana->euDt->SetBaseValue(-5);
        // The test leaves the tab and shows it again, as a person would, so that its results are
        // recomputed with the new input.
        ventana->PageControl->setCurrentIndex(0);
        ventana->PageControl->setCurrentIndex(5);
        QCOMPARE(ls->palette().color(QPalette::Text), QColor(168, 58, 58));
        QCOMPARE(ls->toolTip(),
                 QStringLiteral("No se pudo calcular con los datos actuales; se muestra el último valor calculado.\n"
                                "«Pendiente del Brovel»: El valor ingresado se encuentra fuera del rango permitido "
                                "(0 - 1.1E4900)"));
        // This other result on the same tab keeps its normal colour, which shows the muted red is
        // applied per result, not to the whole tab.
        QCOMPARE(ventana->euFesEResultado->palette().color(QPalette::Text), normal);
        ventana->euDt->SetBaseValue(6);
        ventana->PageControl->setCurrentIndex(0);
        ventana->PageControl->setCurrentIndex(5);
        QCOMPARE(ls->palette().color(QPalette::Text), normal);
        QCOMPARE(ls->toolTip(), ayuda);
    }

    void unaVentanaParaGuionesNoMuestraElAcercaDe() {
        escritorio->modales.clear();
        // Passing false builds the window without the about box.
        TMainFormBrovel sinCaja(false);
        QVERIFY(escritorio->modales.isEmpty());
        QCOMPARE(TituloMostrado(sinCaja), QStringLiteral("Brovel - Sin Nombre"));
    }

    void elPanelDeEstadoPintaLosErroresDeRojo() {
        TPanelEstado* panel = ventana->Panel1;
        const QColor normal = panel->palette().color(QPalette::Window);
        // At rest, the panel's background matches the application palette's Button colour.
        QCOMPARE(normal, QApplication::palette().color(QPalette::Button));
        panel->MostrarError(QStringLiteral("ERROR: porcentaje de arena debe ser menor"));
        QVERIFY(panel->EnError());
        QCOMPARE(panel->text(), QStringLiteral("ERROR: porcentaje de arena debe ser menor"));
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(255, 0, 0));
        panel->MostrarOk();
        QVERIFY(!panel->EnError());
        QCOMPARE(panel->text(), QStringLiteral("OK"));
        QCOMPARE(panel->palette().color(QPalette::Window), normal);
    }

    void lasSietePestanasEnOrden() {
        QCOMPARE(
            Pestanas(ventana->PageControl),
            (QStringList{"Geometria=Geometría", "Suelo=Suelo", "tsForzantes=Forzantes", "Condicionantes=Condicionantes",
                         "Disipacion=Disipación", "tsErosion=Erosión", "Reporte=Reporte"}));
    }

    void losMenusConSusAccesosYAtajos() {
        QMenuBar* barra = ventana->menuBar();
        // In these captions, '&' marks the access key, which is underlined in the menu.
        QCOMPARE(barra->actions().size(), 2);
        QCOMPARE(barra->actions().at(0)->text(), QStringLiteral("&Archivo"));
        QCOMPARE(barra->actions().at(1)->text(), QStringLiteral("A&yuda"));
        QCOMPARE(Entradas(barra, 0),
                 (QStringList{"&Nuevo [Ctrl+N]", "&Abrir [Ctrl+A]", "-", "&Guardar [Ctrl+G]", "G&uardar como...", "-",
                              "&Imprimir reporte [Ctrl+I]", "E&xportar reporte...", "-", "&Salir"}));
        QCOMPARE(Entradas(barra, 1), (QStringList{"&Notas...", "A&cerca de..."}));
    }

    void laVentanaDeEscorrentiaNaceOcultaYDeLaLadera() {
        TMainFormZumbrel* zumbrel = ventana->Zumbrel();
        QVERIFY(zumbrel);
        QCOMPARE(zumbrel->parent(), ventana.get());
        QVERIFY(!zumbrel->isVisible());
        QCOMPARE(zumbrel->windowTitle(), QStringLiteral("Zumbrel"));
        QCOMPARE(zumbrel->size(), QSize(1240, 600));
        QCOMPARE(Pestanas(zumbrel->PageControl),
                 (QStringList{"Geometria=Geometría", "Suelo=Suelo", "Forzantes=Forzantes",
                              "Condicionantes=Condicionantes", "Escorrentia=Escorrentía", "TabSheet1=Reporte"}));
        QCOMPARE(zumbrel->Panel1->text(), QStringLiteral("OK"));
        QMenuBar* barra = zumbrel->findChild<QMenuBar*>();
        QVERIFY(barra);
        QCOMPARE(Entradas(barra, 0),
                 (QStringList{"&Cargar", "&Grabar", "-", "Imprimir &Reporte", "E&xportar reporte...", "-", "&Salir"}));
        QCOMPARE(Entradas(barra, 1), (QStringList{"&Notas...", "A&cerca de..."}));
        for (QAction* activa :
             {zumbrel->Cargar, zumbrel->Grabar, zumbrel->ImprimirReporte, zumbrel->ExportarReporte, zumbrel->Salir})
            QVERIFY(activa->isEnabled());
        QCOMPARE(escritorio->modales, QStringList{"Acerca de Brovel"});
    }

    // The runoff window is built only when it is first needed. Built then, it shows
    // the storm handed to it, and what the person changes in it comes back to the
    // slope as it does from a window built at the start.
    void laVentanaDeEscorrentiaSeConstruyeCuandoSeLaNecesita() {
        QVERIFY(!ventana->ZumbrelConstruida());
        // Neither choosing a storm entry, typing a step nor visiting tab 2 builds the runoff
        // window yet.
        ventana->Forma().ElegirEnLista(TListaBrovel::cbCph4, 3);
        ventana->euPth3->SetText(QStringLiteral("20"));
        ventana->PageControl->setCurrentIndex(2);
        QVERIFY(!ventana->ZumbrelConstruida());

        int filas = 0;
        QString paso, lluvia;
        // The hook runs for every modal dialog and ignores any that is not the runoff window. For
        // the runoff window it records what the window shows on opening and then types an area
        // into it.
        escritorio->alMostrarModal = [&](QDialog& dialogo) {
            auto* zumbrel = qobject_cast<TMainFormZumbrel*>(&dialogo);
            if (!zumbrel) return;
            filas = zumbrel->sgLlResultado->model()->rowCount();
            paso = zumbrel->euPtsd->text();
            lluvia = zumbrel->euAll->text();
            zumbrel->euAc->SetText(QStringLiteral("140.52"));
        };
        // Pressing the "use runoff" button is what builds the runoff window and shows it modally.
        ventana->btUsarZumbrel2->click();
        QVERIFY(ventana->ZumbrelConstruida());
        QCOMPARE(escritorio->modales, (QStringList{"Acerca de Brovel", "Zumbrel"}));
        QCOMPARE(filas, 4);
        // The runoff window's step shows the "20" that was typed into euPth3 on the slope window.
        QCOMPARE(paso, QStringLiteral("20"));
        QCOMPARE(lluvia, ventana->euCll3->text());

        const TFormaZumbrel& z = ventana->Forma().Zumbrel;
        // The area typed inside the hook reaches the slope form's Zumbrel. Its volume and peak
        // come back into the slope window's state.
        QCOMPARE(z.Estado.Ac, 140.52);
        QCOMPARE(ventana->Estado().Vp, z.Estado.Vte);
        QCOMPARE(ventana->Estado().Cp, z.Estado.Cp);
        // The slope window's volume field and the runoff window's volume result show the same
        // text.
        QCOMPARE(ventana->euVeeResultado->text(), ventana->Zumbrel()->euVteResultado->text());
        QCOMPARE(ventana->Panel1->text(), QStringLiteral("OK"));
    }

    void abrirTambienConLaTeclaDelEscritorio() {
        QCOMPARE(ventana->Abrir->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+A")), QKeySequence(QKeySequence::Open)}));
    }

    // Inside a field Ctrl+A selects its text, as in any edit; Ctrl+O opens a project
    // and the window's other keys still act from there.
    void ctrlADentroDeUnCampoSeleccionaSuTexto() {
        // The field is a child of the first page, so it is deleted together with the window.
        auto* campo = new TUnidades(ventana->PageControl->widget(0), QStringLiteral("euLt"));
        campo->setGeometry(200, 40, 100, 24);
        campo->Cargado();
        ventana->show();
        // Shortcut keys only reach the window's actions while it is the active window, so the test
        // waits until it is active and the field has focus.
        QApplication::setActiveWindow(ventana.get());
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
        campo->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(campo->hasFocus());
        QTest::keyClicks(campo, "12");

        // Inside the field, Ctrl+A selects text instead of triggering Abrir: no file dialog is
        // requested and the whole text is selected.
        QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(escritorio->filtrosPedidos, QStringList());
        QVERIFY(campo->hasSelectedText());
        QCOMPARE(campo->selectedText(), campo->text());

        // Ctrl+O still reaches Abrir from inside the field and asks for a project file with the
        // .bvx filter.
        QTest::keyClick(campo, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(escritorio->filtrosPedidos, QStringList{"Proyecto Brovel (*.bvx)"});

        QSignalSpy nuevo(ventana->Nuevo, &QAction::triggered);
        // Ctrl+N triggers Nuevo exactly once, and the title again reads "Sin Nombre".
        QTest::keyClick(campo, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(nuevo.count(), 1);
        QCOMPARE(TituloMostrado(*ventana), QStringLiteral("Brovel - Sin Nombre"));
    }

    void notasSinElDocumentoMuestraElError() {
        // Removing the folder guarantees the help file is absent, whatever earlier tests left
        // behind.
        QDir(QFileInfo(RutaAyuda()).path()).removeRecursively();
        ventana->Notas->trigger();
        QCOMPARE(escritorio->errores, QStringList{ErrorAyuda()});
        QVERIFY2(escritorio->documentosAbiertos.isEmpty(), "no se pide abrir lo que no existe");
        QCOMPARE(escritorio->carpetasOfrecidas, QStringList{QString()});
        // The error is owned by the slope window, whose Notas action was triggered.
        QCOMPARE(escritorio->duenosDeErrores.first(), ventana.get());
    }

    void notasAbreElDocumentoDeAyuda() {
        const DocumentoDeAyuda documento;
        ventana->Notas->trigger();
        QCOMPARE(escritorio->documentosAbiertos, QStringList{RutaAyuda()});
        QVERIFY(RutaAyuda().endsWith(QStringLiteral("/Ayuda/Ayuda Brovel y Zumbrel.pdf")));
        QVERIFY(escritorio->errores.isEmpty());
    }

    void notasSinProgramaQueLoAbraMuestraElError() {
        const DocumentoDeAyuda documento;
        // The desktop now reports that opening fails, so the file exists but cannot be shown.
        escritorio->abrirFunciona = false;
        ventana->Zumbrel()->Notas->trigger();
        QCOMPARE(escritorio->errores, QStringList{ErrorAyuda()});
        QVERIFY(QFileInfo(RutaAyuda()).isAbsolute());
        // The folder offered to the person is the absolute folder that holds the help file.
        QCOMPARE(escritorio->carpetasOfrecidas, QStringList{QFileInfo(RutaAyuda()).absolutePath()});
        // When triggered from the runoff window, the error is owned by that window instead.
        QCOMPARE(escritorio->duenosDeErrores.first(), ventana->Zumbrel());
    }

    void acercaDeEnCadaVentana() {
        // Clearing the record drops the about box shown at start-up, leaving only the boxes the
        // two actions open.
        escritorio->modales.clear();
        ventana->AcercaDe->trigger();
        ventana->Zumbrel()->AcercaDe->trigger();
        QCOMPARE(escritorio->modales, (QStringList{"Acerca de Brovel", "Acerca de Zumbrel"}));
    }

private:
    // Both fixtures are rebuilt by init before every test and destroyed by cleanup, window first.
    std::unique_ptr<TEscritorioDePrueba> escritorio;
    std::unique_ptr<TMainFormBrovel> ventana;
};

QTEST_MAIN(PruebaVentanas)
#include "Ventanas_test.moc"

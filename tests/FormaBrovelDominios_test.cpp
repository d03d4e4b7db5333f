// Every number inside its domain, whatever door it enters by: a limit as the table
// writes it, each input field at and just past its limits, entries of a project
// file that cannot be taken as they stand, series elements and list indices out of
// their domain, and results that leave their physical domain.
#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "ProyectoDePrueba.h"
#include "fields/Numeros.h"
#include "forms/CamposBrovel.h"
#include "forms/CamposZumbrel.h"
#include "forms/ClavesProyecto.h"
#include "forms/Frescura.h"
#include "model/MiembrosBrovel.h"

using namespace brovel;
using namespace brovel::pruebas;

namespace {

using L = TListaBrovel;

// ---------------------------------------------------------------------------
// Each input field of both windows at its limits and just past them, in each of
// its units: a limit passes, a number past it does not.

struct TCasoLimite {
    const TDefinicionCampo* campo;
    int unidad;
};

std::vector<TCasoLimite> CasosDeLimites() {
    std::vector<TCasoLimite> casos;
    for (const auto* tabla : {&CamposBrovel(), &CamposZumbrel()})
        for (const TDefinicionCampo& d : *tabla)
            if (d.clase == TClaseCampo::Entrada || d.clase == TClaseCampo::EntradaSinAviso)
                for (int u = 0; u < static_cast<int>(UnidadesDe(d).size()); ++u) casos.push_back({&d, u});
    return casos;
}

// The number `valor` (base unit) written as a person would type it in unit `u`.
TESBBoundsValidationType Probar(const TDefinicionCampo& d, int u, long double valorEnUnidad) {
    TCantidad campo;
    PrepararCampo(campo, d, false);
    campo.CambiarUnidad(u);
    campo.SetText(FormatoGeneral(valorEnUnidad, 15));
    return campo.PruebaDeRango();
}

class LimitesDeCampos : public ::testing::TestWithParam<TCasoLimite> {};

TEST_P(LimitesDeCampos, UnLimitePasaYLoQueLoExcedeNo) {
    const TDefinicionCampo& d = *GetParam().campo;
    const int u = GetParam().unidad;
    TCantidad campo;
    PrepararCampo(campo, d, false);
    const TUnidad unidad = campo.Unidades()[static_cast<size_t>(u)];
    // The slope unit 1V/xH is not a linear one: its range is its own.
    if (unidad.factor == 2 && d.unidades.find("1V/xH") != std::string_view::npos) GTEST_SKIP();
    const auto enUnidad = [&](long double base) { return base * unidad.factor + unidad.desplazamiento; };
    // The limit as the table writes it, then typed in the unit: 0.9 m is "0.0009" km.
    const long double minimo = std::stold(FormatoGeneral(static_cast<double>(d.minimo), 15));
    EXPECT_EQ(Probar(d, u, enUnidad(minimo)), TESBBoundsValidationType::Ninguno) << d.nombre << " en el mínimo";
    // Just past a limit: the least the field shows apart from it, in its unit.
    const auto pasado = [&](long double v) { return std::max(std::fabs(v) * 1E-3L, std::pow(10.0L, -d.decimales)); };
    const long double enMinimo = enUnidad(minimo);
    EXPECT_EQ(Probar(d, u, enMinimo - pasado(enMinimo)), TESBBoundsValidationType::Debajo) << d.nombre;
    if (d.maximo < kSinLimite) {
        const long double maximo = std::stold(FormatoGeneral(static_cast<double>(d.maximo), 15));
        const long double enMaximo = enUnidad(maximo);
        EXPECT_EQ(Probar(d, u, enMaximo), TESBBoundsValidationType::Ninguno) << d.nombre << " en el máximo";
        EXPECT_EQ(Probar(d, u, enMaximo + pasado(enMaximo)), TESBBoundsValidationType::Encima) << d.nombre;
    }
}

INSTANTIATE_TEST_SUITE_P(Campos, LimitesDeCampos, ::testing::ValuesIn(CasosDeLimites()),
                         [](const ::testing::TestParamInfo<TCasoLimite>& info) {
                             return std::string(info.param.campo->nombre) + "_" + std::to_string(info.param.unidad) +
                                    "_" + std::to_string(info.index);
                         });

// ---------------------------------------------------------------------------
// A project file: what each entry gives, what stays out of date and why, what the
// status line and the messages say, and what saving writes back.

const std::string kTextura =
    "[Suelo]\nOpcion=3\nClase_estr=1\nP_limos=10\nP_limos_mod=10\nP_arenas=0\nP_matorg=2\nClase_perm=1\n";

struct TCasoArchivo {
    const char* nombre;
    std::string texto;
    // An empty member: nothing of this kind is expected.
    const char* viejo;           // a result out of date
    const char* motivoContiene;  // …whose reason says this
    const char* alDia;           // a result up to date
    bool aviso;                  // the messages name an entry that could not be taken
    const char* campo;           // a field…
    double valor;                // …and the number it holds
};

std::ostream& operator<<(std::ostream& os, const TCasoArchivo& c) { return os << c.nombre; }

const TCasoArchivo kCasosArchivo[] = {
    {"LongitudEnSuLimite", "[Geometria]\nLongitud=0.9\n", "", "", "Ft", false, "euLt", 0.9},
    {"LongitudConComa", "[Geometria]\nLongitud=15,5\n", "", "", "Ft", false, "euLt", 15.5},
    {"LongitudIlegible", "[Geometria]\nLongitud=7abc\n", "Ft", "Longitud=7abc", "", true, "euLt", 60},
    {"LongitudDesbordada", "[Geometria]\nLongitud=1e400\n", "TeE", "Longitud=1e400", "", true, "euLt", 60},
    {"LongitudHexadecimal", "[Geometria]\nLongitud=0x10\n", "TeE", "Longitud=0x10", "", true, "euLt", 60},
    {"DecliveEnormeNoSeCalcula", "[Geometria]\nDeclive=1.7976931348623157e308\n", "TeE", "demasiado grande", "", false,
     "", 0},
    {"LluviaNegativaEnUnPaso",
     "[Forzantes]\nOpcion=1\nPaso_temporal=10\nPasos_hieto=5\ncant_lluvia_1=5\ncant_lluvia_2=5\ncant_lluvia_3=5\n"
     "cant_lluvia_4=-17.8\ncant_lluvia_5=5\n",
     "Felle", "paso 4", "Ft", false, "", 0},
    {"PuntoDeCurvaNegativo", "[Suelo]\nOpcion=1\nCant_puntos=9\nporc_pasa_9=-50\n", "Fes", "punto 9", "Ft", false, "",
     0},
    {"PracticaInexistente", "[Condicionantes]\nPractica_soporte=1\nTipo_practica=7\n", "TeE", "Tipo_practica=7", "Fes",
     true, "", 0},
    {"PracticaNegativa", "[Condicionantes]\nPractica_soporte=1\nTipo_practica=-1\n", "Fps", "Tipo_practica=-1", "",
     true, "", 0},
    {"PracticaFraccionaria", "[Condicionantes]\nPractica_soporte=1\nTipo_practica=2.5\n", "Fps", "Tipo_practica=2.5",
     "", true, "", 0},
    {"DemasiadosPasos", "[Forzantes]\nOpcion=1\nPasos_hieto=25\n", "Felle", "Pasos_hieto=25", "Fes", true, "", 0},
    {"TexturaConKNegativo", kTextura, "TeE", "el factor K: resulta negativo con esta textura", "Ft", false, "", 0},
    {"MateriaOrganicaConKNegativo", "[Suelo]\nOpcion=3\nP_matorg=20\n", "PsE", "resulta negativo", "Ft", false, "", 0},
    {"CoberturaMayorQueUno", "[Condicionantes]\nFraccion_cubierta=5\n", "TeE", "Fracción de área", "Fes", false, "", 0},
    {"EnergiaNegativa", "[Forzantes]\nOpcion=3\nEnergia_tormenta=-5\n", "TeE", "Energía de la tormenta", "Ft", false,
     "", 0},
    {"RugosidadSubnormalEsNula", "[Condicionantes]\nMulching=1\n[Disipacion]\nRugosidad_terreno=1e-310\n", "TeE",
     "rugosidad del terreno es nula", "Ft", false, "euRast", 0},
};

bool AlDia(const TFormaBrovel& f, const char* miembro) { return f.MotivoDe(miembro).empty(); }

double ValorDe(const TFormaBrovel& f, std::string_view miembro) {
    for (const TFilaMiembroBrovel& fila : MiembrosBrovel())
        if (fila.nombre == miembro) return f.Estado.*std::get<double TEstadoBrovel::*>(fila.miembro);
    ADD_FAILURE() << "sin miembro " << miembro;
    return 0;
}

class ArchivoConDominios : public FormaBrovelProyecto, public ::testing::WithParamInterface<TCasoArchivo> {};

TEST_P(ArchivoConDominios, SeTomaSeMarcaYSeDice) {
    const TCasoArchivo& c = GetParam();
    Abrir("caso.bvx", c.texto);
    forma.MostrarPestana(TPestanaBrovel::Erosion);
    if (*c.viejo) {
        EXPECT_FALSE(AlDia(forma, c.viejo)) << c.viejo;
        EXPECT_NE(forma.MotivoDe(c.viejo).find(c.motivoContiene), std::string::npos) << forma.MotivoDe(c.viejo);
        // Out of date is never said as "OK".
        EXPECT_NE(forma.TextoEstado(), "OK");
        // A negative result is never shown as current.
        for (const char* r : {"TeE", "PsE", "Fes"}) {
            if (AlDia(forma, r)) {
                EXPECT_GE(ValorDe(forma, r), 0) << r;
            }
        }
    }
    if (*c.alDia) {
        EXPECT_TRUE(AlDia(forma, c.alDia)) << c.alDia << ": " << forma.MotivoDe(c.alDia);
    }
    bool nombrado = false;
    for (const std::string& m : forma.Mensajes()) nombrado = nombrado || m.find(c.motivoContiene) != std::string::npos;
    EXPECT_EQ(nombrado, c.aviso);
    EXPECT_EQ(!persona.errores.empty(), c.aviso);
    if (*c.campo) {
        EXPECT_DOUBLE_EQ(Valor(forma, c.campo), c.valor);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, ArchivoConDominios, ::testing::ValuesIn(kCasosArchivo), NombreDeCaso<TCasoArchivo>);

// What could not be read stays in the file, byte for byte, until the person sets it.
TEST_F(FormaBrovelProyecto, LoIlegibleSeGuardaComoEstabaHastaQueSeCambia) {
    Abrir("ilegible.bvx", "[Geometria]\nDeclive=6\nLongitud=7abc\n[Condicionantes]\nTipo_practica=2.5\n");
    const std::string ruta = Ruta("ilegible.bvx");
    ASSERT_TRUE(forma.GuardarValores(ruta, "ilegible.bvx"));
    std::string guardado = Contenido(ruta);
    EXPECT_NE(guardado.find("Longitud=7abc\r\n"), std::string::npos) << guardado;
    EXPECT_NE(guardado.find("Tipo_practica=2.5\r\n"), std::string::npos) << guardado;

    forma.euLt.SetText("45");
    forma.ElegirEnLista(L::cbTp, 2);
    EXPECT_TRUE(forma.Mensajes().empty());
    forma.MostrarPestana(TPestanaBrovel::Erosion);
    EXPECT_TRUE(AlDia(forma, "TeE")) << forma.MotivoDe("TeE");
    ASSERT_TRUE(forma.GuardarValores(ruta, "ilegible.bvx"));
    guardado = Contenido(ruta);
    EXPECT_NE(guardado.find("Longitud=45\r\n"), std::string::npos) << guardado;
    EXPECT_NE(guardado.find("Tipo_practica=2\r\n"), std::string::npos) << guardado;
}

// A new project forgets what the last file held that could not be read.
TEST_F(FormaBrovelProyecto, NuevoOlvidaLoIlegible) {
    Abrir("ilegible.bvx", "[Geometria]\nLongitud=7abc\n");
    ASSERT_FALSE(forma.Mensajes().empty());
    forma.NuevoExecute();
    EXPECT_TRUE(forma.Mensajes().empty());
    forma.MostrarPestana(TPestanaBrovel::Erosion);
    EXPECT_EQ(forma.TextoEstado(), "OK");
    EXPECT_TRUE(forma.SinActualizar().empty());
}

// Every input field a project holds, at its limits as the table writes them and
// just past them, through the file and through the sweep's check of its entry: a
// limit opens as a number the field takes, a number past it opens kept, out of
// range and named in the status line, and the sweep refuses it.

// A project's text from its entries, one section each.
using TEntradas = std::map<std::string, std::map<std::string, std::string>>;

std::string Texto(const TEntradas& entradas) {
    std::string texto;
    for (const auto& [seccion, claves] : entradas) {
        texto += "[" + seccion + "]\n";
        for (const auto& [clave, valor] : claves) texto += clave + "=" + valor + "\n";
    }
    return texto;
}

const TDefinicionCampo& DefinicionDe(TFormaBrovel& f, TCantidad TFormaBrovel::*miembro) {
    for (const TDefinicionCampo& d : CamposBrovel())
        if (&f.Campo(std::string(d.nombre)) == &(f.*miembro)) return d;
    throw std::logic_error("un campo sin fila");
}

TEST_F(FormaBrovelProyecto, CadaCampoDelArchivoEnSusLimites) {
    // The projects that show the fields: a new one, and one per value of each
    // option, list and check box, alone and with the support practice on.
    std::vector<TEntradas> bases{{}};
    const TEntradas conPracticas{{"Condicionantes", {{"Practica_soporte", "1"}}}};
    for (const TClaveProyecto& fila : ClavesProyecto()) {
        const bool eleccion = std::holds_alternative<TListaBrovel>(fila.destino) ||
                              std::holds_alternative<TGrupoOpciones>(fila.destino) ||
                              std::holds_alternative<TCasilla>(fila.destino);
        if (!eleccion || std::string_view(fila.clave).find('#') != std::string_view::npos) continue;
        for (int v = 0; v <= 12; ++v)
            if (forma.FueraDeRangoDeEntrada(fila.seccion, fila.clave, v).empty())
                for (TEntradas base : {TEntradas{}, conPracticas}) {
                    base[fila.seccion][fila.clave] = std::to_string(v);
                    bases.push_back(base);
                }
    }

    // Each input field's entry, and the first of those projects that shows the
    // field and reads its entry: one that says it cannot read "zz" there.
    std::vector<std::pair<const TClaveProyecto*, const TDefinicionCampo*>> filas;
    for (const TClaveProyecto& fila : ClavesProyecto())
        if (const auto* miembro = std::get_if<TCantidad TFormaBrovel::*>(&fila.destino)) {
            const TDefinicionCampo& d = DefinicionDe(forma, *miembro);
            if (d.clase == TClaseCampo::Entrada || d.clase == TClaseCampo::EntradaSinAviso)
                filas.push_back({&fila, &d});
        }
    std::map<const TClaveProyecto*, const TEntradas*> lectores;
    for (const TEntradas& base : bases) {
        TEntradas e = base;
        for (const auto& [fila, d] : filas) e[fila->seccion].try_emplace(fila->clave, "zz");
        Abrir("lee.bvx", Texto(e));
        const auto mensajes = forma.Mensajes();
        for (const auto& [fila, d] : filas) {
            const std::string ilegible = "«" + std::string(fila->seccion) + "." + fila->clave + "=zz»";
            if (!lectores.contains(fila) && forma.Mostrado(d->nombre) &&
                std::any_of(mensajes.begin(), mensajes.end(),
                            [&](const std::string& m) { return m.find(ilegible) != std::string::npos; }))
                lectores[fila] = &base;
        }
    }

    std::vector<std::string_view> ocultos, variables;
    for (const auto& [fila, definicion] : filas) {
        const TDefinicionCampo& d = *definicion;
        TCantidad TFormaBrovel::*miembro = std::get<TCantidad TFormaBrovel::*>(fila->destino);
        const std::string entrada = "«" + std::string(fila->seccion) + "." + fila->clave + "=";
        const auto lector = lectores.find(fila);
        if (lector == lectores.end()) {
            ocultos.push_back(d.nombre);
            continue;
        }
        const TEntradas* base = lector->second;
        // A range that follows other fields (the sand that the silt leaves) is not
        // the table's.
        Abrir("base.bvx", Texto(*base));
        TCantidad& campo = forma.*miembro;
        TCantidad segunLaTabla;
        PrepararCampo(segunLaTabla, d, false);
        if (campo.MensajeLimite(TESBBoundsValidationType::Debajo) !=
                segunLaTabla.MensajeLimite(TESBBoundsValidationType::Debajo) ||
            campo.MensajeLimite(TESBBoundsValidationType::Encima) !=
                segunLaTabla.MensajeLimite(TESBBoundsValidationType::Encima)) {
            variables.push_back(d.nombre);
            continue;
        }
        const auto probar = [&](long double valor, bool dentro) {
            TEntradas e = *base;
            e[fila->seccion][fila->clave] = FormatoGeneral(valor, 15);
            SCOPED_TRACE(Texto(e));
            Abrir("limite.bvx", Texto(e));
            const auto mensajes = forma.Mensajes();
            EXPECT_EQ(forma.FueraDeRangoDeEntrada(fila->seccion, fila->clave, static_cast<double>(valor)).empty(),
                      dentro);
            // A count of points or steps takes whole numbers of its own: one past
            // them opens as a new project's, and is said.
            if (!dentro && mensajes.size() == 1 && mensajes[0].find(entrada) != std::string::npos) return;
            EXPECT_TRUE(mensajes.empty());
            EXPECT_EQ(campo.FueraDeRango(), !dentro);
            // Kept as written, even when it cannot be used.
            EXPECT_EQ(campo.GetBaseValue(), std::stold(FormatoGeneral(valor, 15)));
            if (!dentro) {
                EXPECT_NE(forma.EntradaFueraDeRango(), "");
            }
        };
        const long double minimo = std::stold(FormatoGeneral(static_cast<double>(d.minimo), 15));
        const long double paso = std::max(std::fabs(minimo) * 1E-3L, std::pow(10.0L, -d.decimales));
        probar(minimo, true);
        probar(minimo - paso, false);
        if (d.maximo < kSinLimite) {
            const long double maximo = std::stold(FormatoGeneral(static_cast<double>(d.maximo), 15));
            probar(maximo, true);
            probar(maximo + std::max(std::fabs(maximo) * 1E-3L, std::pow(10.0L, -d.decimales)), false);
        }
    }
    // The one field the window never shows: no formula uses it.
    EXPECT_EQ(ocultos, std::vector<std::string_view>{"euFapo"});
    // The silt the modified silt starts from, and the sand the silt leaves.
    EXPECT_EQ(variables, (std::vector<std::string_view>{"euPlm", "euPa"}));
}

// ---------------------------------------------------------------------------
// The sweep's check of an entry: its domain, whole indices, the field's decimals.

struct TCasoEntrada {
    const char* nombre;
    const char* seccion;
    const char* clave;
    double valor;
    const char* error;  // part of the refusal; empty when the value is taken
};

std::ostream& operator<<(std::ostream& os, const TCasoEntrada& c) { return os << c.nombre; }

const TCasoEntrada kCasosEntrada[] = {
    {"LongitudEnElLimite", "Geometria", "Longitud", 0.9, ""},
    {"LongitudFuera", "Geometria", "Longitud", 0.89, "fuera del rango"},
    {"LluviaDeUnPasoNegativa", "Forzantes", "cant_lluvia_4", -20, "fuera del rango"},
    {"LluviaDeUnPaso", "Forzantes", "cant_lluvia_4", 20, ""},
    {"PasanteNegativo", "Suelo", "porc_pasa_9", -50, "fuera del rango"},
    {"PracticaInexistente", "Condicionantes", "Tipo_practica", 7, "enteros de 0 a 3"},
    {"PracticaFraccionaria", "Condicionantes", "Tipo_practica", 2.5, "enteros"},
    {"Practica", "Condicionantes", "Tipo_practica", 3, ""},
    {"PasosDeMas", "Forzantes", "Pasos_hieto", 25, "enteros de 1 a 20"},
    {"OpcionInexistente", "Suelo", "Opcion", 4, "enteros de 1 a 3"},
    {"HumedadConDecimalesDeMas", "Suelo", "Humedad", 0.0015, "3 decimales: 0.0015 se leería como 0.002"},
    {"HumedadConSusDecimales", "Suelo", "Humedad", 0.125, ""},
    {"FactorDeSoporteOculto", "Condicionantes", "Factor_soporte", 1.5, "fuera del rango"},
};

class EntradaDeBarrido : public FormaBrovelPrueba, public ::testing::WithParamInterface<TCasoEntrada> {};

TEST_P(EntradaDeBarrido, SeAceptaOSeRechazaConSuMotivo) {
    const TCasoEntrada& c = GetParam();
    const std::string fuera = forma.FueraDeRangoDeEntrada(c.seccion, c.clave, c.valor);
    if (*c.error)
        EXPECT_NE(fuera.find(c.error), std::string::npos) << fuera;
    else
        EXPECT_EQ(fuera, "");
}

INSTANTIATE_TEST_SUITE_P(Casos, EntradaDeBarrido, ::testing::ValuesIn(kCasosEntrada), NombreDeCaso<TCasoEntrada>);

// ---------------------------------------------------------------------------
// Each computed member's domain is enforced after its routine, and what follows
// from it goes out of date too: every result the model computes is forced out of
// its domain in turn.

TEST(DominiosDeResultados, CadaResultadoFueraDeSuDominioQuedaViejoConSusDependientes) {
    for (const TFilaMiembroBrovel& fila : MiembrosBrovel()) {
        if (fila.dominio != TDominio::NoNegativo) continue;
        EXPECT_FALSE(EnDominio(fila.dominio, -1e-9)) << fila.nombre;
        EXPECT_FALSE(EnDominio(fila.dominio, INFINITY)) << fila.nombre;
        EXPECT_TRUE(EnDominio(fila.dominio, 0)) << fila.nombre;
    }
    for (const TDerivacionBrovel& d : DerivacionesBrovel())
        for (const TMiembroBrovel& escrito : d.escribe) {
            const auto real = std::get_if<double TEstadoBrovel::*>(&escrito);
            if (!real || DominioDe(NombreDe(escrito)) != TDominio::NoNegativo) continue;
            TEstadoBrovel e{};
            // Options under which this derivation holds: try them all.
            bool probado = false;
            for (int suelo = 0; suelo < 3 && !probado; ++suelo)
                for (int lluvia = 0; lluvia < 4 && !probado; ++lluvia)
                    for (int tp = 0; tp < 5 && !probado; ++tp) {
                        e.OpcionSuelo = static_cast<uint8_t>(suelo);
                        e.OpcionLluviaMedia = static_cast<uint8_t>(lluvia);
                        e.Tp = static_cast<uint8_t>(tp);
                        if (!d.rige(e)) continue;
                        probado = true;
                        TFrescura frescura;
                        e.** real = -1;
                        frescura.Actualizar(d.rutina, e, std::nullopt);
                        EXPECT_FALSE(frescura.AlDia(escrito)) << NombreDe(escrito);
                        EXPECT_NE(frescura.Motivo(NombreDe(escrito)).find("negativ"), std::string::npos)
                            << frescura.Motivo(NombreDe(escrito));
                        // What reads it is out of date with it.
                        for (const TDerivacionBrovel& despues : DerivacionesBrovel()) {
                            if (!despues.rige(e)) continue;
                            if (std::find(despues.lee.begin(), despues.lee.end(), escrito) == despues.lee.end())
                                continue;
                            TFrescura siguiente = frescura;
                            siguiente.Actualizar(despues.rutina, e, std::nullopt);
                            for (const TMiembroBrovel& hijo : despues.escribe)
                                EXPECT_FALSE(siguiente.AlDia(hijo)) << NombreDe(escrito) << " -> " << NombreDe(hijo);
                        }
                    }
            EXPECT_TRUE(probado) << NombreDe(escrito);
        }
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------
// The unit a number is shown in never changes it: every input of the slope window,
// switched to each of its units, leaves the project and its results as they were.

TEST_F(FormaBrovelPrueba, CambiarLaUnidadDeUnaEntradaNoCambiaNiElProyectoNiSusResultados) {
    forma.MostrarPestana(TPestanaBrovel::Erosion);
    const std::string proyecto = forma.TextoDelProyecto();
    const double a = e.TeE, t = forma.Estado.PsE;
    ASSERT_FALSE(forma.Modificado());
    for (const TDefinicionCampo& d : CamposBrovel()) {
        if (d.clase == TClaseCampo::Resultado) continue;
        TCantidad& campo = forma.Campo(d.nombre);
        for (int u = 1; u < static_cast<int>(UnidadesDe(d).size()); ++u) {
            campo.CambiarUnidad(u);
            forma.MostrarPestana(TPestanaBrovel::Erosion);
            EXPECT_EQ(forma.TextoDelProyecto(), proyecto) << d.nombre << " en " << campo.UnitAsString();
            EXPECT_FALSE(forma.Modificado()) << d.nombre;
            EXPECT_EQ(e.TeE, a) << d.nombre;
            EXPECT_EQ(e.PsE, t) << d.nombre;
        }
        campo.CambiarUnidad(0);
    }
}

}  // namespace

// The runoff report's pieces: the basin, the series as entered and as computed, the
// runoff and the hydrograph, in the units the record and the fields hold.
#include <string>

#include "ProyectoDePrueba.h"
#include "fields/Numeros.h"
#include "forms/FormaZumbrel.h"
#include "forms/ReporteZumbrel.h"

using namespace brovel;
using namespace brovel::pruebas;

namespace {

using LZ = TListaZumbrel;

// Each test works on the runoff form of the shared test form, starting from its default data.
class ReporteZumbrel : public FormaBrovelPrueba {
protected:
    TFormaZumbrel& z = forma.Zumbrel;
    // Rebuilds the whole report with EscorrentiaShow on every call, so form changes made since the
    // last read show up, then reads the piece by its identifier, a $ followed by the number.
    std::string Pieza(int n) {
        z.EscorrentiaShow();
        return ValorIdentificador(z, "$" + std::to_string(n));
    }
    // rfind from position 0 can only match at the start, so this is a prefix test.
    static bool Empieza(const std::string& texto, const std::string& inicio) { return texto.rfind(inicio, 0) == 0; }
};

TEST_F(ReporteZumbrel, ConLosValoresPorDefecto) {
    // Pieces 0 and 14 are a single space; the long pieces 8, 9, 12 and 13 are checked in their own
    // tests.
    const std::pair<int, std::string> casos[] = {
        {0, " "},
        {14, " "},
        {1,
         "Distancia Desde el Punto más Remoto Hasta la Salida 21.79 km\\par Diferencia de Nivel del Terreno "
         "entre el Punto más Remoto y la Salida 1020 m\\par Area de la Cuenca 70.26 km²"},
        // The field shows three decimals and the report reads it as shown.
        {2, "Tiempo de Concentración de la Cuenca 2.333 hrs"},
        {3, "Grupo Hidrológico B: Tasa de infiltración moderada"},
        {4, "Asignación de Abstracción Inicial:  Si"},
        {5, "Abstracción Inicial 18 mm"},
        {6, "Serie de alturas parciales de lluvia"},
        {7, "Paso de Tiempo de la Serie de Datos 30 min"},
        {10, "Areas urbanas"},
        {11, "Número de Curva 85 - \\par "},
    };
    for (const auto& [n, texto] : casos) EXPECT_EQ(Pieza(n), texto) << n;
}

TEST_F(ReporteZumbrel, LasTablas) {
    // One row per step: time in hours, partial, accumulated and the hietogram, which is the
    // partial over the 0.5 h step, e.g. 9.4 mm gives 18.8 mm/hr.
    const std::string lluvia = Pieza(9);
    EXPECT_TRUE(Empieza(lluvia,
                        "Tiempo: 0.5\\tab \\tab Parcial: 9.4\\tab \\tab Acum.: 9.4\\tab \\tab Hietograma: "
                        "18.8\\par Tiempo: 1\\tab \\tab Parcial: 22.6\\tab \\tab Acum.: 32\\tab "))
        << lluvia;
    EXPECT_TRUE(
        lluvia.ends_with("Tiempo: 3\\tab \\tab Parcial: 6\\tab \\tab Acum.: 131.9\\tab \\tab Hietograma: 12\\par "
                         "Nota: tiempos en horas, alturas en mm, Hietograma en mm/hr."))
        << lluvia;

    // The piece opens with the maximum potential retention, 25400 / 85 − 254 = 44.824 mm, written
    // with no space before the number, then the accumulated runoff of each step.
    const std::string escorrentia = Pieza(12);
    EXPECT_TRUE(Empieza(escorrentia,
                        "Retención potencial máxima44.824 mm\\par Tiempo : 0.5\\tab \\tab Vol/Area: 0\\par "
                        "Tiempo : 1\\tab \\tab Vol/Area: 8.02597\\par "))
        << escorrentia;
    EXPECT_TRUE(
        escorrentia.ends_with("Tiempo : 3\\tab \\tab Vol/Area: 98.44535\\par "
                              "Nota: tiempos en horas, volumenes por unidad de área en mm."));

    // The total volume is 1000 · 70.26 km² · 98.445 mm, shown as 6917000 m³. The rows run from 0.5
    // h to 7 h, 14 ordinates at 30 min.
    const std::string hidrograma = Pieza(13);
    EXPECT_TRUE(Empieza(hidrograma,
                        "Volumen total de escorrentía 6917000 m³\\par Volumen total específico 98.445 mm"
                        "\\par Caudal pico 714.154 m³/s\\par Tiempo : 0.5\\tab \\tab Valor: 0\\par "))
        << hidrograma;
    // The peak row keeps five decimals, while the header line shows 714.154.
    EXPECT_NE(hidrograma.find("Tiempo : 3\\tab \\tab Valor: 714.15395\\par "), std::string::npos);
    EXPECT_TRUE(
        hidrograma.ends_with("Tiempo : 7\\tab \\tab Valor: 0\\par Nota: tiempos en horas, Histograma en m³/s."));
}

TEST_F(ReporteZumbrel, LaSerieAcumuladaEmpiezaIgual) {
    // Option 1 of the series group switches to accumulated heights; index 1 of the step list gives
    // two steps, each entered through the step list and the euAll field.
    z.ElegirOpcion(TGrupoZumbrel::Serie, 1);
    z.ElegirEnLista(LZ::cbSall, 1);
    for (const auto& [paso, altura] : {std::pair{0, 5.0}, {1, 12.25}}) {
        z.ElegirEnLista(LZ::cbLluvia, paso);
        z.euAll.SetBaseValue(altura);
    }
    const std::string serie = Pieza(8);
    EXPECT_EQ(serie,
              "Serie de Alturas Parciales de Lluvia: 2\\par Paso de Lluvia Número: 1        "
              "Altura de Lluvia Acumulada: 5.000000\\par Paso de Lluvia Número: 2        "
              "Altura de Lluvia Acumulada: 12.250000\\par ");
    // The accumulated series lists no partial heights.
    EXPECT_EQ(serie.find("Parcial: "), std::string::npos);
    EXPECT_EQ(Pieza(6), "Serie de alturas acumuladas de lluvia");
}

TEST_F(ReporteZumbrel, LaSerieSigueAlSelectorDeCantidad) {
    // Index 2 of the step-count list gives 3 steps, so the series ends at the third default
    // height, 73.4 mm.
    z.ElegirEnLista(LZ::cbSall, 2);
    const std::string serie = Pieza(8);
    EXPECT_TRUE(Empieza(serie,
                        "Serie de Alturas Parciales de Lluvia: 3\\par Paso de Lluvia Número: 1        "
                        "Altura de Lluvia Parcial: 9.400000\\par "));
    EXPECT_TRUE(serie.ends_with("Paso de Lluvia Número: 3        Altura de Lluvia Parcial: 73.400000\\par "));
}

TEST_F(ReporteZumbrel, ElHidrogramaEnMetrosCubicosYElPicoEnSuUnidad) {
    z.ElegirEnLista(LZ::cbUnidadHidrograma, 1);  // the grid in l/s
    z.euCpResultado.CambiarUnidad(1);
    // The expected line is built from the field itself, in its second unit and with five decimals,
    // so it holds whatever that unit's factor. The grid's rows still show 714.15395.
    const std::string pico = "Caudal pico " + FormatoCincoDecimales(static_cast<double>(z.euCpResultado.AsFloat())) +
                             " " + z.euCpResultado.UnitAsString() + "\\par ";
    const std::string hidrograma = Pieza(13);
    EXPECT_NE(hidrograma.find(pico), std::string::npos) << pico << "\n" << hidrograma;
    EXPECT_NE(z.euCpResultado.UnitAsString(), "m³/s");
    EXPECT_NE(hidrograma.find("Valor: 714.15395\\par "), std::string::npos);
}

// Clearing the assigned flag changes only the Si/No line; piece 5 still reads the field's 18 mm.
TEST_F(ReporteZumbrel, LaAbstraccionEsLaDelCampoAunSinAsignar) {
    z.MarcarAbstraccionAsignada(false);
    EXPECT_EQ(Pieza(4), "Asignación de Abstracción Inicial:  No");
    EXPECT_EQ(Pieza(5), "Abstracción Inicial 18 mm");
}

TEST_F(ReporteZumbrel, CadaUsoDelSuelo) {
    const char* const titulos[] = {"Areas urbanas", "Terrenos agrícolas cultivados", "Otros terrenos agrícolas",
                                   "Terrenos de pastoreo áridos y semiáridos"};
    // Going from the last land use down to the first makes every choice a change from the one
    // before.
    for (int uso = 3; uso >= 0; --uso) {
        z.ElegirOpcion(TGrupoZumbrel::UsoSuelo, uso);
        EXPECT_EQ(Pieza(10), titulos[uso]);
    }
}

}  // namespace

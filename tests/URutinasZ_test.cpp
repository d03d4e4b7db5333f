/*
 * Tests the runoff model on a TEstadoZumbrel record. ValoresIniciales fills the inputs.
 * CalcularTiempoConcentracion, CalcularSerieLluvia, CalcularRetencion, CalcularEscorrentia and
 * CalcularHidrograma each read what earlier steps wrote, and CalcularZumbrel runs the whole chain.
 * Series and ordinates are indexed from 1. The default basin's expected results are worked out as
 * the constants at the top. Other cases check invariants, such as the hydrograph's volume
 * equalling the runoff that fell, and how each failure leaves the record.
 */
#include "model/URutinasZ.h"

#include "Cerca.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

namespace brovel {
namespace {

// ---- The default basin, worked out to 17 digits ----

// (0.89 · 21.79³ / 1020)^0.385 h.
constexpr double kTcc = 2.3328734867763177;
// 25400 / 85 − 254 mm.
constexpr double kRpm = 25400.0 / 85 - 254;
// The default heights, partial and accumulated, mm.
const std::vector<double> kAlturas = {9.4, 22.6, 73.4, 13.2, 7.3, 6.0};
// Each value is the running sum of the partial heights: 9.4 + 22.6 = 32, and 32 + 73.4 = 105.4.
const std::vector<double> kAcumuladas = {9.4, 32, 105.4, 118.6, 125.9, 131.9};
// The runoff accumulated at the end of the default storm, mm.
constexpr double kEscorrentiaTotal = 98.445351662616916;
// The 14 ordinates at 30 minutes, m³/s: Tp = 0.25 + 0.6 Tcc = 1.6497 h and
// Tb = 2.67 Tp = 4.4048 h, 8.81 steps, so each step's response takes 9 ordinates,
// the last one 0; step 1 gives no runoff, so ordinate 1 is 0.
const std::vector<double> kHidrograma = {
    0.0,
    21.737833510577291,
    222.02908809617366,
    455.14585908764096,
    682.26310207908747,
    714.15395366903943,
    623.79482174219622,
    497.16985349751868,
    344.77138515401273,
    187.59021879529895,
    61.311461748188825,
    25.329793995650533,
    7.3528551887621811,
    0.0,
};
constexpr double kVte = 1000 * 70.26 * kEscorrentiaTotal;  // m³
constexpr double kVtesp = kEscorrentiaTotal;               // mm
// The largest ordinate, the sixth, at 3 h.
constexpr double kCp = 714.15395366903943;                 // m³/s

class ConCuencaPorDefecto : public ::testing::Test {
protected:
    // Every fixture starts from the default basin's inputs; no result has been computed yet.
    ConCuencaPorDefecto() { ValoresIniciales(e); }

    // Elements 1 to n of a series, the rest of it left as it is.
    static void Poner(TSerieZumbrel& serie, const std::vector<double>& valores) {
        // Writes at k + 1 because series start at index 1.
        for (size_t k = 0; k < valores.size(); ++k) serie[k + 1] = valores[k];
    }

    // The ordinate of the first largest value of the hydrograph.
    int OrdenadaDelPico() const {
        const auto inicio = e.He.begin() + 1;
        // The search skips element 0 and covers CantidadHe ordinates. max_element returns the
        // first of equal maxima, and its distance from begin() is the 1-based ordinate.
        return static_cast<int>(std::max_element(inicio, inicio + e.CantidadHe) - e.He.begin());
    }

    TEstadoZumbrel e;
};

// ---- Start-up values and rounding ----

class URutinasZValores : public ConCuencaPorDefecto {};

// Only inputs are set: results such as Tcc, Rpm and CantidadHe, and steps past the sixth, keep
// what they had. He has 101 elements, ordinates 0 to 100.
TEST_F(URutinasZValores, ValoresInicialesSoloTocanLasEntradas) {
    TEstadoZumbrel s;
    s.AllParcial[7] = 4.5;
    s.Tcc = 3;
    s.Rpm = 2;
    s.CantidadHe = 9;
    ValoresIniciales(s);
    EXPECT_EQ(s.Ddpmrhls, 21.79);
    EXPECT_EQ(s.Dntepmrys, 1020);
    EXPECT_EQ(s.Ac, 70.26);
    EXPECT_EQ(s.Ai, 18);
    EXPECT_EQ(s.Ptsd, 30);
    EXPECT_EQ(s.Sall, 6);
    EXPECT_EQ(s.Nc, 85);
    EXPECT_EQ(s.Gh, 1);
    EXPECT_TRUE(s.SerieParcial);
    EXPECT_EQ(s.UsoSuelo, 0);
    EXPECT_TRUE(s.Aai);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(s.AllParcial[k], kAlturas[k - 1]) << "paso " << k;
    EXPECT_EQ(s.AllParcial[7], 4.5) << "los pasos después del sexto no se tocan";
    EXPECT_EQ(s.Tcc, 3);
    EXPECT_EQ(s.Rpm, 2);
    EXPECT_EQ(s.CantidadHe, 9);
    EXPECT_EQ(s.He.size(), 101U);
}

// Halves go to the even neighbour, so 1.5 and 2.5 both give 2 and −2.5 gives −2; anything else
// goes to the nearest, so 2.5001 gives 3.
TEST_F(URutinasZValores, RedondeoConLaMitadAlPar) {
    struct Caso {
        long double x;
        int32_t esperado;
    };
    const Caso casos[] = {
        {0.5L, 0},   {1.5L, 2},    {2.5L, 2},    {3.5L, 4},   {6.5L, 6},   {-0.5L, 0}, {-1.5L, -2},
        {-2.5L, -2}, {2.4999L, 2}, {2.5001L, 3}, {3.299L, 3}, {-3.7L, -4}, {0, 0},     {2147483647.4L, 2147483647},
    };
    for (const auto& c : casos) EXPECT_EQ(RedondearAlPar(c.x), c.esperado) << "x = " << static_cast<double>(c.x);
}

// 2147483647.5 rounds to the even 2147483648, one past int32_t; −2147483649 is below its minimum.
// All three throw instead of wrapping.
TEST_F(URutinasZValores, RedondeoFueraDeLosEnterosFalla) {
    for (long double x : {2147483647.5L, -2147483649.0L, 1e12L})
        EXPECT_THROW(RedondearAlPar(x), ErrorAritmetico) << "x = " << static_cast<double>(x);
}

// ---- Time of concentration ----

class URutinasZTiempo : public ConCuencaPorDefecto {};

// Tcc = (0.89 · L³ / H)^0.385 h, with L in km and H in m. For 10 km and 890 m, 0.89 · 1000 / 890 =
// 1, so Tcc = 1; a zero distance gives 0.
TEST_F(URutinasZTiempo, TiempoDeConcentracion) {
    struct Caso {
        double distancia, desnivel, tcc;
        const char* caso;
    };
    const Caso casos[] = {
        {21.79, 1020, kTcc, "cuenca por defecto"},
        {5, 100, 1.0418987273839295, "5 km, 100 m: 1.1125^0.385"},
        {0.5, 3, 0.28127674294914312, "0.5 km, 3 m"},
        {10, 890, 1, "cociente 1"},
        {0, 1020, 0, "distancia nula"},
    };
    for (const auto& c : casos) {
        e.Ddpmrhls = c.distancia;
        e.Dntepmrys = c.desnivel;
        CalcularTiempoConcentracion(e);
        EXPECT_TRUE(Cerca(e.Tcc, c.tcc)) << c.caso;
    }
}

// A zero drop divides by zero and a negative base cannot be raised to 0.385; each throws, and Tcc
// keeps the 7.5 set before.
TEST_F(URutinasZTiempo, FallasConservanElTiempoAnterior) {
    struct Caso {
        double distancia, desnivel;
        const char* caso;
    };
    const Caso casos[] = {
        {21.79, 0, "desnivel nulo: división por cero"},
        {-1, 1020, "distancia negativa: potencia de base negativa"},
        {21.79, -5, "desnivel negativo: potencia de base negativa"},
    };
    for (const auto& c : casos) {
        e.Ddpmrhls = c.distancia;
        e.Dntepmrys = c.desnivel;
        e.Tcc = 7.5;
        EXPECT_THROW(CalcularTiempoConcentracion(e), ErrorAritmetico) << c.caso;
        EXPECT_EQ(e.Tcc, 7.5) << c.caso;
    }
}

// ---- Rainfall series ----

class URutinasZLluvia : public ConCuencaPorDefecto {};

// The intensity is the partial height over the step in hours: 9.4 / 0.5 h = 18.8 mm/h.
TEST_F(URutinasZLluvia, SeriePorDefecto) {
    CalcularSerieLluvia(e);
    const double hietograma[] = {18.8, 45.2, 146.8, 26.4, 14.6, 12};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_TRUE(Cerca(e.LlParcial[k], kAlturas[k - 1])) << "paso " << k;
        EXPECT_TRUE(Cerca(e.LlAcumulada[k], kAcumuladas[k - 1])) << "paso " << k;
        EXPECT_TRUE(Cerca(e.LlHietograma[k], hietograma[k - 1])) << "paso " << k;
    }
}

TEST_F(URutinasZLluvia, SeriesParcialesYAcumuladas) {
    struct Caso {
        bool parcial;
        double paso;  // min
        std::vector<double> entrada, parciales, acumuladas, intensidades;
        const char* caso;
    };
    // From accumulated heights the partials are differences, so a drop from 25 to 20 gives −5 and
    // −5 / 0.5 = −10 mm/h. A 30 s step is 0.5 / 60 h, so 0.25 mm is 30 mm/h.
    const Caso casos[] = {
        {true, 30, {12.5}, {12.5}, {12.5}, {25}, "una altura parcial"},
        {false, 30, {12.5}, {12.5}, {12.5}, {25}, "una altura acumulada"},
        {false,
         30,
         {10, 25, 20},
         {10, 15, -5},
         {10, 25, 20},
         {20, 30, -10},
         "acumulada decreciente: parcial e intensidad negativas"},
        {true, 15, {1, 2, 3}, {1, 2, 3}, {1, 3, 6}, {4, 8, 12}, "parcial, paso de 15 min"},
        {false, 60, {1, 3, 6}, {1, 2, 3}, {1, 3, 6}, {1, 2, 3}, "acumulada, paso de una hora"},
        {false, 0.5, {0, 0.25}, {0, 0.25}, {0, 0.25}, {0, 30}, "acumulada, paso de 30 s"},
    };
    for (const auto& c : casos) {
        TEstadoZumbrel s;
        ValoresIniciales(s);
        const int n = static_cast<int>(c.entrada.size());
        s.SerieParcial = c.parcial;
        s.Sall = n;
        s.Ptsd = c.paso;
        // Only the store of the series' kind is read.
        s.AllParcial.fill(999);
        s.AllAcumulada.fill(999);
        Poner(c.parcial ? s.AllParcial : s.AllAcumulada, c.entrada);
        // Beyond the series nothing is written.
        s.LlParcial[n + 1] = s.LlAcumulada[n + 1] = s.LlHietograma[n + 1] = -7;
        CalcularSerieLluvia(s);
        for (int k = 1; k <= n; ++k) {
            EXPECT_TRUE(Cerca(s.LlParcial[k], c.parciales[k - 1])) << c.caso << ", paso " << k;
            EXPECT_TRUE(Cerca(s.LlAcumulada[k], c.acumuladas[k - 1])) << c.caso << ", paso " << k;
            EXPECT_TRUE(Cerca(s.LlHietograma[k], c.intensidades[k - 1])) << c.caso << ", paso " << k;
        }
        EXPECT_EQ(s.LlParcial[n + 1], -7) << c.caso;
        EXPECT_EQ(s.LlAcumulada[n + 1], -7) << c.caso;
        EXPECT_EQ(s.LlHietograma[n + 1], -7) << c.caso;
    }
}

// The heights are written before the division by the zero step fails, so only the hietogram keeps
// its −7.
TEST_F(URutinasZLluvia, PasoNuloEscribeLasAlturasYNoLasIntensidades) {
    e.Ptsd = 0;
    e.LlHietograma.fill(-7);
    EXPECT_THROW(CalcularSerieLluvia(e), ErrorAritmetico);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_TRUE(Cerca(e.LlParcial[k], kAlturas[k - 1])) << "paso " << k;
        EXPECT_TRUE(Cerca(e.LlAcumulada[k], kAcumuladas[k - 1])) << "paso " << k;
        EXPECT_EQ(e.LlHietograma[k], -7) << "paso " << k;
    }
}

// ---- Curve-number runoff ----

class URutinasZEscorrentia : public ConCuencaPorDefecto {};

// Retention is 25400 / Nc − 254 mm. Unless the abstraction is assigned, it becomes 0.2 of that: Nc
// 1 gives 25146 and 5029.2, Nc 100 gives 0, and Nc 200 gives −127 with the assigned 18 kept.
TEST_F(URutinasZEscorrentia, Retencion) {
    struct Caso {
        int32_t nc;
        bool asignada;
        double rpm, ai;
        const char* caso;
    };
    const Caso casos[] = {
        {85, true, kRpm, 18, "por defecto: abstracción asignada"},
        {85, false, kRpm, 0.2 * kRpm, "abstracción calculada"},
        {100, false, 0, 0, "número de curva 100"},
        {1, false, 25146, 5029.2, "número de curva 1"},
        {200, true, -127, 18, "número de curva 200: retención negativa"},
    };
    for (const auto& c : casos) {
        e.Nc = c.nc;
        e.Aai = c.asignada;
        e.Ai = 18;
        CalcularRetencion(e);
        EXPECT_TRUE(Cerca(e.Rpm, c.rpm)) << c.caso;
        EXPECT_TRUE(Cerca(e.Ai, c.ai)) << c.caso;
    }
}

// Nc 0 divides by zero, and both Rpm and Ai keep their earlier values.
TEST_F(URutinasZEscorrentia, NumeroDeCurvaNuloConservaRetencionYAbstraccion) {
    e.Nc = 0;
    e.Aai = false;
    e.Rpm = 3;
    e.Ai = 4;
    EXPECT_THROW(CalcularRetencion(e), ErrorAritmetico);
    EXPECT_EQ(e.Rpm, 3);
    EXPECT_EQ(e.Ai, 4);
}

// q is P² / (P + S) on the height left after abstraction. The abstraction is taken from each
// step's accumulated height in turn while it lasts: 18 mm minus step 1's 9.4 leaves 8.6, so step 2
// uses 32 − 8.6 = 23.4 and later steps use their whole height.
TEST_F(URutinasZEscorrentia, EscorrentiaAcumuladaPorPaso) {
    const auto q = [](double p, double rpm) { return p * p / (p + rpm); };
    const double aiCalculada = 0.2 * kRpm;
    struct Caso {
        int32_t nc;
        bool asignada;
        double ai;
        std::vector<double> acumuladas, esperada;
        const char* caso;
    };
    const Caso casos[] = {
        {85,
         true,
         18,
         kAcumuladas,
         {0, q(23.4, kRpm), q(105.4, kRpm), q(118.6, kRpm), q(125.9, kRpm), q(131.9, kRpm)},
         "por defecto: 18 mm asignados, quedan 8.6 en el paso 2"},
        {85,
         false,
         18,
         kAcumuladas,
         {q(9.4 - aiCalculada, kRpm), q(32, kRpm), q(105.4, kRpm), q(118.6, kRpm), q(125.9, kRpm), q(131.9, kRpm)},
         "abstracción 0.2 Rpm, satisfecha en el paso 1"},
        {100, true, 18, kAcumuladas, {0, 23.4, 105.4, 118.6, 125.9, 131.9}, "número de curva 100"},
        {85,
         true,
         200,
         kAcumuladas,
         {0, 0, 0, q(65.4, kRpm), q(125.9, kRpm), q(131.9, kRpm)},
         "abstracción mayor que la lluvia total: 200 - 9.4 - 32 - 105.4 deja 53.2 en el paso 4"},
        {85,
         true,
         600,
         kAcumuladas,
         {0, 0, 0, 0, 0, 0},
         "abstracción mayor que la suma de las alturas acumuladas, 523.2 mm"},
        {85, true, 40, {32}, {0}, "un paso, abstracción mayor que la lluvia"},
        {85,
         true,
         9.4,
         kAcumuladas,
         {0, q(32, kRpm), q(105.4, kRpm), q(118.6, kRpm), q(125.9, kRpm), q(131.9, kRpm)},
         "altura igual a la abstracción: sin escorrentía"},
        {100,
         true,
         9.4,
         kAcumuladas,
         {0, 32, 105.4, 118.6, 125.9, 131.9},
         "número de curva 100, altura igual a la abstracción: nada que dividir"},
        {85,
         true,
         50,
         kAcumuladas,
         {0, 0, q(96.8, kRpm), q(118.6, kRpm), q(125.9, kRpm), q(131.9, kRpm)},
         "cada paso seco descuenta su altura acumulada: 50 - 9.4 - 32"},
        {100, true, 0, {10, 25, 20}, {10, 25, 20}, "serie decreciente: escorrentía parcial negativa"},
    };
    for (const auto& c : casos) {
        TEstadoZumbrel s;
        ValoresIniciales(s);
        const int n = static_cast<int>(c.acumuladas.size());
        s.Sall = n;
        s.Nc = c.nc;
        s.Aai = c.asignada;
        s.Ai = c.ai;
        Poner(s.LlAcumulada, c.acumuladas);
        // The element after the series is marked so any write past Sall would show.
        s.Svaeua[n + 1] = s.SvaeuaParcial[n + 1] = -7;
        CalcularRetencion(s);
        CalcularEscorrentia(s);
        for (int k = 1; k <= n; ++k) {
            EXPECT_TRUE(Cerca(s.Svaeua[k], c.esperada[k - 1])) << c.caso << ", paso " << k;
            // A step's partial runoff is its accumulated value minus the previous one; for the
            // first step it is the accumulated value itself.
            const double parcial = k == 1 ? c.esperada[0] : c.esperada[k - 1] - c.esperada[k - 2];
            EXPECT_TRUE(Cerca(s.SvaeuaParcial[k], parcial)) << c.caso << ", paso " << k;
        }
        EXPECT_EQ(s.Svaeua[n + 1], -7) << c.caso;
        EXPECT_EQ(s.SvaeuaParcial[n + 1], -7) << c.caso;
    }
}

TEST_F(URutinasZEscorrentia, DivisionPorCeroDejaEscritosLosPasosAnteriores) {
    // Retention −127 mm: the second step's x + Rpm is 127 − 127.
    e.Nc = 200;
    e.Ai = 0;
    e.Sall = 3;
    Poner(e.LlAcumulada, {50, 127, 200});
    e.Svaeua.fill(-7);
    e.SvaeuaParcial.fill(-7);
    CalcularRetencion(e);
    EXPECT_THROW(CalcularEscorrentia(e), ErrorAritmetico);
    // Step 1 gives 50² / (50 − 127) = 2500 / −77 and is written before step 2 fails. The partial
    // series stays at −7 in every step, so it is written only once all accumulated values are
    // done.
    EXPECT_TRUE(Cerca(e.Svaeua[1], 2500.0 / (50 - 127)));
    EXPECT_EQ(e.Svaeua[2], -7);
    EXPECT_EQ(e.Svaeua[3], -7);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(e.SvaeuaParcial[k], -7) << "paso " << k;
}

// ---- Hydrograph ----

class URutinasZHidrograma : public ConCuencaPorDefecto {
protected:
    // One step of d mm of runoff on the default area.
    void UnSoloPaso(double tcc, double paso, double d) {
        e.Tcc = tcc;
        e.Ptsd = paso;
        e.Sall = 1;
        // Only SvaeuaParcial[1] is set, so the hydrograph is a single unit response scaled by d.
        e.SvaeuaParcial[1] = d;
    }
};

TEST_F(URutinasZHidrograma, UnSoloPasoEsElHidrogramaUnitario) {
    UnSoloPaso(kTcc, 30, 10);
    CalcularHidrograma(e);
    // Ten times the unit hydrograph at 0.5, 1, ..., 4.5 h: rising to Tp = 1.65 h,
    // falling to Tb = 4.40 h, scaled to carry 1 mm over 70.26 km².
    const double esperado[] = {
        27.084369271986891, 54.168738543973782, 81.253107815960673,
        78.001793925895441, 61.783608733088919, 45.565423540282397,
        29.347238347475876, 13.129053154669354, 0.0,
    };
    // Tb / Δt = 4.40 / 0.5 = 8.81, rounded up to 9 ordinates; the ninth, at 4.5 h, is past Tb and
    // so 0.
    ASSERT_EQ(e.CantidadHe, 9);
    for (int j = 1; j <= 9; ++j) EXPECT_TRUE(Cerca(e.He[j], esperado[j - 1])) << "ordenada " << j;
    EXPECT_TRUE(Cerca(e.Cp, 81.253107815960673));
    // 10 mm over 70.26 km² is 10 · 1000 · 70.26 = 702600 m³, and the specific volume gives back
    // the 10 mm.
    EXPECT_TRUE(Cerca(e.Vte, 10 * 1000 * 70.26));
    EXPECT_TRUE(Cerca(e.Vtesp, 10));
}

// The volume of the hydrograph is the runoff that fell, whatever the step, the
// basin's time of concentration and its area; each step's response takes
// ceil(2.67 Tp / Δt) ordinates, the last one 0.
TEST_F(URutinasZHidrograma, ElVolumenEspecificoEsLaEscorrentiaAcumulada) {
    struct Caso {
        double tcc, paso, area;
        std::vector<double> escorrentia;
        int nb;
        const char* caso;
    };
    const Caso casos[] = {
        {kTcc, 30, 70.26, {0, 8.03, 65.92, 12.12, 6.77, 5.6}, 9, "cuenca por defecto: Tb/Δt = 8.81"},
        {kTcc, 1, 70.26, {0, 8.03, 65.92, 12.12, 6.77, 5.6}, 226, "paso de 1 min: Tb/Δt = 225.57"},
        {5, 30, 2.5, {1, 2, 3}, 18, "Tcc 5 h: Tb/Δt = 17.355"},
        {5, 60, 1000, {4.5}, 10, "paso de una hora: Tb/Δt = 9.345"},
        {10, 7.5, 500, {0.25, 0, 12, 0.125}, 130, "cuenca lenta: Tb/Δt = 129.495"},
        {0.1, 60, 5, {3, 7, 1}, 2, "paso mayor que Tp = 0.56 h: Tb/Δt = 1.4952"},
        {1, 600, 0.75, {20, 2}, 2, "paso de 10 h, Tp = 5.6 h: una sola ordenada no nula por paso"},
        {0, 30, 12, {5, 5}, 2, "tiempo de concentración nulo: Tp = Δt / 2, Tb/Δt = 1.335"},
        {kTcc, 30, 70.26, std::vector<double>(100, 0.75), 9, "100 pasos"},
    };
    for (const auto& c : casos) {
        TEstadoZumbrel s;
        ValoresIniciales(s);
        const int n = static_cast<int>(c.escorrentia.size());
        s.Tcc = c.tcc;
        s.Ptsd = c.paso;
        s.Ac = c.area;
        s.Sall = n;
        Poner(s.SvaeuaParcial, c.escorrentia);
        CalcularHidrograma(s);
        double total = 0;
        for (double d : c.escorrentia) total += d;
        // The last step's response starts at ordinate n and takes nb ordinates, hence n − 1 + nb.
        // With Tcc 5 h and 30 min steps, Tp = 0.25 + 0.6 · 5 = 3.25 h and Tb = 8.6775 h; 8.6775 /
        // 0.5 = 17.355, which rounds up to 18.
        ASSERT_EQ(s.CantidadHe, n - 1 + c.nb) << c.caso;
        EXPECT_EQ(s.He[static_cast<size_t>(s.CantidadHe)], 0) << c.caso;
        long double suma = 0;
        for (int j = 1; j <= s.CantidadHe; ++j) {
            EXPECT_GE(s.He[static_cast<size_t>(j)], 0) << c.caso << ", ordenada " << j;
            suma += s.He[static_cast<size_t>(j)];
        }
        EXPECT_TRUE(Cerca(s.Vtesp, total)) << c.caso;
        EXPECT_TRUE(Cerca(s.Vte, 1000 * c.area * total)) << c.caso;
        // The ordinates in m³/s times the step in seconds add up to the same volume in m³.
        EXPECT_TRUE(Cerca(s.Vte, suma * c.paso * 60)) << c.caso;
    }
}

// The ordinates are the unit hydrograph at the step times: with Δt > Tp the first
// is on the falling limb, and each step lends all its water to it.
TEST_F(URutinasZHidrograma, UnPasoMasLargoQueElTiempoAlPico) {
    // Tcc 1 h, steps of 10 h: Tp = 5.6 h, Tb = 14.952 h; u(10 h) = 4.952 / 9.352 of
    // the peak, u(20 h) = 0, so the only ordinate of a step carries its runoff.
    UnSoloPaso(1, 600, 6);
    e.Ac = 3;
    CalcularHidrograma(e);
    ASSERT_EQ(e.CantidadHe, 2);
    // 6 mm on 3 km² is 18000 m³, carried by one step of 36000 s: 0.5 m³/s.
    EXPECT_TRUE(Cerca(e.He[1], 6 * 1000 * 3 / 36000.0));
    EXPECT_EQ(e.He[2], 0);
}

// The area scales every ordinate, the volume and the peak alike, but not the specific volume in
// mm.
TEST_F(URutinasZHidrograma, ProporcionalAlAreaDeLaCuenca) {
    e.Tcc = kTcc;
    Poner(e.SvaeuaParcial,
          {0, 8.0259699948266956, 65.924895382258441, 12.119727092859435, 6.7743132944491862, 5.6004458982231711});
    for (double factor : {0.5, 2.0, 10.0}) {
        e.Ac = 70.26 * factor;
        CalcularHidrograma(e);
        ASSERT_EQ(e.CantidadHe, 14) << "factor " << factor;
        for (int j = 1; j <= 14; ++j)
            EXPECT_TRUE(Cerca(e.He[j], kHidrograma[j - 1] * factor)) << "factor " << factor << ", ordenada " << j;
        EXPECT_TRUE(Cerca(e.Vte, kVte * factor)) << "factor " << factor;
        EXPECT_TRUE(Cerca(e.Cp, kCp * factor)) << "factor " << factor;
        EXPECT_TRUE(Cerca(e.Vtesp, kVtesp)) << "factor " << factor;
    }
}

// With no positive ordinate the peak is 0, not the largest negative value, while the volumes keep
// their sign: six steps of −1 mm give −6 · 1000 · 70.26 m³.
TEST_F(URutinasZHidrograma, SinEscorrentiaPositivaElPicoEsCero) {
    struct Caso {
        double escorrentia, vte;
        const char* caso;
    };
    const Caso casos[] = {
        {0, 0, "escorrentía nula"},
        {-1, 6 * -1 * 1000 * 70.26, "escorrentía negativa: seis pasos de -1 mm"},
    };
    for (const auto& c : casos) {
        e.Tcc = kTcc;
        e.Cp = 9;
        for (int k = 1; k <= 6; ++k) e.SvaeuaParcial[k] = c.escorrentia;
        CalcularHidrograma(e);
        ASSERT_EQ(e.CantidadHe, 14) << c.caso;
        for (int j = 1; j <= 14; ++j) EXPECT_LE(e.He[j], 0) << c.caso << ", ordenada " << j;
        EXPECT_EQ(e.Cp, 0) << c.caso;
        EXPECT_TRUE(Cerca(e.Vte, c.vte)) << c.caso;
        EXPECT_TRUE(Cerca(e.Vtesp, c.vte / 70.26 / 1000)) << c.caso;
    }
}

// These storms need more ordinates than He's 101 elements, so He grows. One-minute steps on the
// default basin give 6 − 1 + 226 = 231 ordinates.
TEST_F(URutinasZHidrograma, TormentasDePasoCortoConMasDeCienOrdenadas) {
    struct Caso {
        double paso;  // min
        std::vector<double> alturas;
        int cantidad, pico;
        double cp, escorrentia;
        const char* caso;
    };
    const Caso casos[] = {
        {1, kAlturas, 231, 87, 1015.0611326312649, kEscorrentiaTotal, "cuenca por defecto, paso de 1 min"},
        {1, std::vector<double>(100, 1.5), 325, 153, 963.12598518900137, 115.48913043478261,
         "100 pasos de 1.5 mm de 1 min"},
        {0.01, kAlturas, 22430, 8401, 1028.0751290571256, kEscorrentiaTotal, "cuenca por defecto, paso de 0.01 min"},
    };
    for (const auto& c : casos) {
        TEstadoZumbrel s;
        ValoresIniciales(s);
        s.Ptsd = c.paso;
        s.Sall = static_cast<int32_t>(c.alturas.size());
        Poner(s.AllParcial, c.alturas);
        CalcularZumbrel(s);
        ASSERT_EQ(s.CantidadHe, c.cantidad) << c.caso;
        ASSERT_GE(s.He.size(), static_cast<size_t>(c.cantidad) + 1) << c.caso;
        EXPECT_EQ(s.He[c.cantidad], 0) << c.caso;
        long double suma = 0;
        int pico = 1;
        for (int j = 1; j <= c.cantidad; ++j) {
            suma += s.He[j];
            if (s.He[j] > s.He[pico]) pico = j;
        }
        EXPECT_EQ(pico, c.pico) << c.caso;
        // The loop keeps the earlier ordinate on ties, and Cp matches it exactly.
        EXPECT_EQ(s.Cp, s.He[pico]) << c.caso;
        EXPECT_TRUE(Cerca(s.Cp, c.cp)) << c.caso;
        // Every ordinate counts: the volume is their sum over the steps, the runoff
        // over the basin.
        EXPECT_TRUE(Cerca(s.Vte, suma * c.paso * 60)) << c.caso;
        EXPECT_TRUE(Cerca(s.Vte, 1000 * 70.26 * c.escorrentia)) << c.caso;
        EXPECT_TRUE(Cerca(s.Vtesp, s.Svaeua[static_cast<size_t>(s.Sall)])) << c.caso;
    }
}

// He is not shrunk: after a 231-ordinate run, a 14-ordinate run rewrites ordinates 1 to 14 and
// leaves the later ones as they were.
TEST_F(URutinasZHidrograma, LasOrdenadasMasAllaDeLaCantidadSeConservan) {
    e.Ptsd = 1;
    CalcularZumbrel(e);
    ASSERT_EQ(e.CantidadHe, 231);
    const std::vector<double> largo = e.He;
    e.Ptsd = 30;
    CalcularZumbrel(e);
    ASSERT_EQ(e.CantidadHe, 14);
    EXPECT_EQ(e.He.size(), largo.size());
    for (int j = 1; j <= 14; ++j) EXPECT_TRUE(Cerca(e.He[j], kHidrograma[j - 1])) << "ordenada " << j;
    for (size_t j = 15; j < largo.size(); ++j) EXPECT_EQ(e.He[j], largo[j]) << "ordenada " << j;
}

TEST_F(URutinasZHidrograma, LimiteDeCienMilOrdenadas) {
    // Not being an ErrorAritmetico, the limit error is not caught by handlers written for
    // arithmetic failures.
    static_assert(!std::is_base_of_v<ErrorAritmetico, ErrorHidrogramaExcesivo>);
    static_assert(std::is_base_of_v<std::runtime_error, ErrorHidrogramaExcesivo>);
    EXPECT_EQ(kMaxOrdenadasHidrograma, 100000);
    struct Caso {
        double tcc, paso;
        int32_t pasos;
        int64_t cantidad;
        bool admitido;
        const char* caso;
    };
    // Tcc 62419 h, steps of one hour: Tp = 37451.9 h, 2.67 Tp = 99996.573 h, 99997
    // ordinates a step; Tcc 62422 h: Tp = 37453.7 h, 2.67 Tp = 100001.379 h.
    const Caso casos[] = {
        {62419, 60, 4, 100000, true, "justo 100000 ordenadas"},
        {62419, 60, 5, 100001, false, "100001 ordenadas por un paso más"},
        {62422, 60, 1, 100002, false, "100002 ordenadas de un solo paso"},
        {kTcc, 0.001, 6, 224243, false, "cuenca por defecto con paso de 0.001 min"},
        {kTcc, 1e-9, 6, 224235799556LL, false, "paso de 1e-9 min: más ordenadas que los enteros de 32 bits"},
    };
    for (const auto& c : casos) {
        TEstadoZumbrel s;
        ValoresIniciales(s);
        s.Tcc = c.tcc;
        s.Ptsd = c.paso;
        s.Sall = c.pasos;
        for (int k = 1; k <= c.pasos; ++k) s.SvaeuaParcial[k] = 1;
        // An admitted count sizes He to exactly cantidad + 1 elements.
        if (c.admitido) {
            CalcularHidrograma(s);
            EXPECT_EQ(s.CantidadHe, c.cantidad) << c.caso;
            EXPECT_EQ(s.He.size(), static_cast<size_t>(c.cantidad) + 1) << c.caso;
            continue;
        }
        // The count is checked as a 64-bit number before anything is written, so 224235799556,
        // past the 32-bit range, is reported rather than wrapped.
        const TEstadoZumbrel antes = s;
        const std::string mensaje = "El hidrograma tendría " + std::to_string(c.cantidad) +
                                    " ordenadas, más de las 100000 que admite el programa: revise el paso "
                                    "temporal y los datos de la cuenca";
        try {
            CalcularHidrograma(s);
            ADD_FAILURE() << c.caso << ": se esperaba ErrorHidrogramaExcesivo";
        } catch (const ErrorHidrogramaExcesivo& error) {
            EXPECT_EQ(error.what(), mensaje) << c.caso;
            EXPECT_EQ(error.Ordenadas(), c.cantidad) << c.caso;
        }
        EXPECT_TRUE(s == antes) << c.caso << ": el registro no cambia";
        // The record stays as it was, and BloqueProtegido lets this error through to the caller.
        EXPECT_THROW(BloqueProtegido([&] { CalcularHidrograma(s); }), ErrorHidrogramaExcesivo) << c.caso;
    }
}

// A zero step, or a negative time or step, throws before any field changes, even on a record a
// full run has filled.
TEST_F(URutinasZHidrograma, FallasNoEscribenNada) {
    struct Caso {
        double tcc, paso;
        const char* caso;
    };
    const Caso casos[] = {
        {kTcc, 0, "paso nulo: las ordenadas por paso dividen por cero"},
        {0, 0, "paso y tiempo nulos"},
        {-1, 30, "tiempo de concentración negativo: ninguna ordenada"},
        {kTcc, -30, "paso negativo: ninguna ordenada"},
    };
    for (const auto& c : casos) {
        TEstadoZumbrel s;
        ValoresIniciales(s);
        CalcularZumbrel(s);
        s.Tcc = c.tcc;
        s.Ptsd = c.paso;
        const TEstadoZumbrel antes = s;
        EXPECT_THROW(CalcularHidrograma(s), ErrorAritmetico) << c.caso;
        EXPECT_TRUE(s == antes) << c.caso;
    }
}

// A zero area still writes the 14 ordinates, all 0, along with Vte and Cp. It then fails dividing
// by the area, so Vtesp keeps 5 and He[15] keeps 3.
TEST_F(URutinasZHidrograma, AreaNulaEscribeElHidrogramaYNoElVolumenEspecifico) {
    e.Tcc = kTcc;
    Poner(e.SvaeuaParcial, {1, 1, 1, 1, 1, 1});
    e.Ac = 0;
    e.Vtesp = 5;
    e.He.assign(e.He.size(), 3);
    EXPECT_THROW(CalcularHidrograma(e), ErrorAritmetico);
    EXPECT_EQ(e.CantidadHe, 14);
    for (int j = 1; j <= 14; ++j) EXPECT_EQ(e.He[j], 0) << "ordenada " << j;
    EXPECT_EQ(e.He[15], 3);
    EXPECT_EQ(e.Vte, 0);
    EXPECT_EQ(e.Cp, 0);
    EXPECT_EQ(e.Vtesp, 5);
}

// ---- The whole chain ----

class URutinasZCadena : public ConCuencaPorDefecto {};

// The chain over the default basin reproduces every constant above; the peak is ordinate 6, at 3
// h.
TEST_F(URutinasZCadena, CuencaPorDefecto) {
    CalcularZumbrel(e);
    EXPECT_TRUE(Cerca(e.Tcc, kTcc));
    EXPECT_TRUE(Cerca(e.Rpm, kRpm));
    EXPECT_EQ(e.Ai, 18);
    EXPECT_TRUE(Cerca(e.Svaeua[6], kEscorrentiaTotal));
    ASSERT_EQ(e.CantidadHe, 14);
    for (int j = 1; j <= 14; ++j) EXPECT_TRUE(Cerca(e.He[j], kHidrograma[j - 1])) << "ordenada " << j;
    EXPECT_EQ(OrdenadaDelPico(), 6);
    EXPECT_EQ(e.Cp, e.He[6]);
    EXPECT_TRUE(Cerca(e.Cp, kCp));
    EXPECT_TRUE(Cerca(e.Vte, kVte));
    EXPECT_TRUE(Cerca(e.Vtesp, kVtesp));
}

// In each case the record compares equal after the second run: the failing step writes nothing,
// and the steps that still run recompute the same values from unchanged inputs.
TEST_F(URutinasZCadena, UnaFallaConservaLosResultadosDeSuPestana) {
    struct Caso {
        void (*cambiar)(TEstadoZumbrel&);
        const char* caso;
    };
    const Caso casos[] = {
        {[](TEstadoZumbrel& s) { s.Nc = 0; }, "número de curva nulo"},
        {[](TEstadoZumbrel& s) { s.Dntepmrys = 0; }, "desnivel nulo"},
        {[](TEstadoZumbrel& s) { s.Ddpmrhls = -1; }, "distancia negativa"},
        {[](TEstadoZumbrel& s) { s.Ptsd = 0; }, "paso nulo"},
    };
    for (const auto& c : casos) {
        TEstadoZumbrel s;
        ValoresIniciales(s);
        CalcularZumbrel(s);
        c.cambiar(s);
        const TEstadoZumbrel antes = s;
        CalcularZumbrel(s);
        EXPECT_TRUE(s == antes) << c.caso;
    }
}

// Retention fails on Nc 0, yet the hydrograph still runs on the earlier runoff with the doubled
// area: twice the volume and peak, the same depth in mm.
TEST_F(URutinasZCadena, SinRetencionElHidrogramaUsaLaEscorrentiaAnterior) {
    CalcularZumbrel(e);
    const TEstadoZumbrel antes = e;
    e.Nc = 0;
    e.Aai = false;
    e.Ac = 2 * 70.26;
    CalcularZumbrel(e);
    EXPECT_EQ(e.Rpm, antes.Rpm);
    EXPECT_EQ(e.Ai, antes.Ai);
    EXPECT_EQ(e.Svaeua, antes.Svaeua);
    EXPECT_EQ(e.SvaeuaParcial, antes.SvaeuaParcial);
    EXPECT_TRUE(Cerca(e.Vte, 2 * kVte));
    EXPECT_TRUE(Cerca(e.Cp, 2 * kCp));
    EXPECT_TRUE(Cerca(e.Vtesp, kVtesp));
}

// The ordinate limit escapes CalcularZumbrel after Tcc and Rpm are computed; CantidadHe keeps the
// 0 it had.
TEST_F(URutinasZCadena, ElLimiteDeOrdenadasNoSeDescarta) {
    e.Ptsd = 0.001;
    EXPECT_THROW(CalcularZumbrel(e), ErrorHidrogramaExcesivo);
    EXPECT_TRUE(Cerca(e.Tcc, kTcc));
    EXPECT_TRUE(Cerca(e.Rpm, kRpm));
    EXPECT_EQ(e.CantidadHe, 0);
}

}  // namespace
}  // namespace brovel

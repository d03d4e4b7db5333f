/*
 * Tests a slope field: a TCantidad with a percent unit, index 0, and a 1V/xH run unit, index 1,
 * wired to the PendienteCambioDeUnidad and PendienteReadBaseValue hooks. The base value is always
 * a grade in percent. Shown as a run, the text is 100 divided by that grade. A typed run sets the
 * grade to 100 divided by the run.
 */
#include "fields/Pendiente.h"

#include <gtest/gtest.h>

#include "fields/Cantidad.h"

namespace brovel {
namespace {

// A slope field as the slope window sets it up: percent or 1V/xH, with the hooks.
class CampoDePendiente : public ::testing::Test {
protected:
    void SetUp() override {
        campo.SetUnits({"%|1|0", "1V/xH|2|0"});
        campo.SciMax = 10000;
        campo.AutoRecalculate = true;
        campo.BaseMin = 0;
        campo.BaseMax = kSinLimite;
        campo.SetUseRange(true);
        campo.Cargado();
        campo.OnCambioDeUnidad = PendienteCambioDeUnidad;
        campo.OnReadBaseValue = PendienteReadBaseValue;
    }

    // Sets the grade while in percent so SetBaseValue stores it as given, then switches unit; with
    // unit 1, 4 % shows 100 / 4 = 25.
    void Mostrar(long double porcentaje, int unidad) {
        campo.CambiarUnidad(0);
        campo.SetBaseValue(porcentaje);
        campo.CambiarUnidad(unidad);
    }

    TCantidad campo;
};

TEST_F(CampoDePendiente, UnaPendienteEnPorcentajeSeMuestraComoCorridaHorizontal) {
    // Runs show at most three decimals with no trailing zeros: 6 % is 16.666… shown as 16.667, and
    // 200 % is 0.5.
    const std::pair<long double, const char*> casos[] = {{5, "20"},     {4, "25"},     {100, "1"},
                                                         {6, "16.667"}, {0.5L, "200"}, {200, "0.5"}};
    for (const auto& [porcentaje, texto] : casos) {
        Mostrar(porcentaje, 1);
        EXPECT_EQ(campo.Text(), texto) << static_cast<double>(porcentaje) << " %";
    }
}

TEST_F(CampoDePendiente, VolverAPorcentajeInvierteLaCorrida) {
    Mostrar(5, 1);
    campo.CambiarUnidad(0);
    EXPECT_EQ(campo.Text(), "5");
}

TEST_F(CampoDePendiente, SetBaseValueEnCorridaMuestraLaCorrida) {
    Mostrar(1, 1);
    campo.SetBaseValue(5);
    EXPECT_EQ(campo.Text(), "20");
    EXPECT_EQ(campo.GetBaseValue(), 5);
}

// Shown as a run, a grade stays the grade it was; a run typed gives 100 divided by
// the run as typed.
TEST_F(CampoDePendiente, ElValorBaseSigueSiendoElDeAntesHastaQueSeEscribaUnaCorrida) {
    Mostrar(6, 1);
    EXPECT_EQ(campo.Text(), "16.667");
    EXPECT_EQ(campo.GetBaseValue(), 6);
    campo.CambiarUnidad(0);
    EXPECT_EQ(campo.Text(), "6");
    campo.CambiarUnidad(1);
    // Retyping the exact text shown keeps the grade at 6 rather than 100 / 16.667, so the
    // display's rounding does not reach the base value.
    campo.TextoEditado("16.667");
    EXPECT_EQ(campo.GetBaseValue(), 6);
    campo.TextoEditado("16.66");
    EXPECT_EQ(campo.GetBaseValue(), 100 / 16.66L);
}

// A run of zero has no grade of its own; it is read as 1 %.
TEST_F(CampoDePendiente, UnaCorridaCeroSeLeeComoUnoPorCiento) {
    Mostrar(5, 1);
    campo.SetText("0");
    EXPECT_EQ(campo.GetBaseValue(), 1);
}

// Flat ground, 0 %, shows 0 as a run instead of 100 / 0.
TEST_F(CampoDePendiente, UnTerrenoLlanoSigueEnCeroEnAmbasUnidades) {
    Mostrar(0, 1);
    EXPECT_EQ(campo.Text(), "0");
    campo.CambiarUnidad(0);
    EXPECT_EQ(campo.Text(), "0");
}

// The bounds are multiplied, not inverted, on the switch: 0 stays 0 and kSinLimite doubles.
TEST_F(CampoDePendiente, ElRangoSeConvierteLinealmente) {
    campo.CambiarUnidad(1);
    EXPECT_EQ(campo.BoundLower(), 0);
    EXPECT_EQ(campo.BoundUpper(), kSinLimite * 2);
}

// Equal units on both sides leave both values as they were.
TEST(PendienteCambioDeUnidad, LaMismaUnidadNoCambiaNada) {
    long double f1 = -1, f2 = 7;
    PendienteCambioDeUnidad(f1, f2, {2, 0, 2, 0});
    EXPECT_EQ(f1, -1);
    EXPECT_EQ(f2, 7);
}

}  // namespace
}  // namespace brovel

/*
 * Tests TCantidad, a numeric field that shows a number in one of several units, each unit written
 * as "name|factor|offset" so that shown = base × factor + offset. The CampoCargado fixture loads a
 * field the way the forms do and counts OnChange calls. The tests cover how text and base value
 * follow each other through unit switches, typing (TextoEditado) and leaving the field
 * (ProcesarSalida), when the text switches to scientific notation, how ambiguous or unreadable
 * input fails, when notifications fire, range checks in the current unit, and defaults.
 */
#include "fields/Cantidad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fields/Numeros.h"

namespace brovel {
namespace {

// A loaded field as the forms make them: 3 decimals, fixed inside (0.0001, 10000),
// converting the shown number on a unit switch, counting its change notifications.
class CampoCargado : public ::testing::Test {
protected:
    // Loads a field in a fixed order: units first, then SciMax, then AutoRecalculate, so that a
    // later unit switch converts the shown number, then the starting number, and only then
    // Cargado. Because OnChange is set and Cargado called only after the starting number is
    // written, avisos starts at 0.
    void Preparar(std::vector<std::string> unidades, long double valor) {
        campo.SetUnits(std::move(unidades));
        campo.SciMax = 10000;
        campo.AutoRecalculate = true;
        campo.SetAsFloat(valor);
        campo.OnChange = [this] { ++avisos; };
        campo.Cargado();
    }

    TCantidad campo;
    int avisos = 0;
};

TEST_F(CampoCargado, AlCambiarDeUnidadConvierteElNumeroMostrado) {
    // 60 m shows as "60", since trailing zeros of the 3 decimals are dropped. In km it is 60 ×
    // 0.001 = 0.06, while GetBaseValue stays 60.
    Preparar({"m|1|0", "km|0.001|0"}, 60);
    EXPECT_EQ(campo.Text(), "60");
    campo.CambiarUnidad(1);
    EXPECT_EQ(campo.Text(), "0.06");
    EXPECT_EQ(campo.UnitAsString(), "km");
    EXPECT_EQ(campo.GetBaseValue(), 60);
    campo.CambiarUnidad(0);
    EXPECT_EQ(campo.Text(), "60");
    EXPECT_EQ(campo.UnitAsString(), "m");
}

TEST_F(CampoCargado, ConvierteEntreMinutosSegundosYHoras) {
    // 3 min × 60 = 180 s, and 3 × 1/60 = 0.05 h. The later SetBaseValue(120) while seconds show
    // gives 120 × 60 = 7200.
    Preparar({"min|1|0", "seg|60|0", "hrs|0.016666666666666666666666666666667|0"}, 3);
    campo.CambiarUnidad(1);
    EXPECT_EQ(campo.Text(), "180");
    campo.CambiarUnidad(2);
    EXPECT_EQ(campo.Text(), "0.05");
    campo.CambiarUnidad(1);
    campo.SetBaseValue(120);
    EXPECT_EQ(campo.Text(), "7200");
    EXPECT_EQ(campo.GetBaseValue(), 120);
}

TEST_F(CampoCargado, ConvierteConDesplazamiento) {
    // The offset is added after the factor: 300 × 1 − 273.15 = 26.85. GetBaseValue undoes it as
    // (26.85 + 273.15) / 1, and base 273.15 shows "0".
    Preparar({"K|1|0", "°C|1|-273.15"}, 300);
    campo.CambiarUnidad(1);
    EXPECT_EQ(campo.Text(), "26.85");
    EXPECT_EQ(campo.GetBaseValue(), 26.85L + 273.15L);
    campo.SetBaseValue(273.15L);
    EXPECT_EQ(campo.Text(), "0");
}

// The field yields the number its text shows, not the number written into it;
// the unit it is shown in does not change it.
TEST_F(CampoCargado, DaElNumeroQueMuestraSuTexto) {
    Preparar({"m|1|0", "km|0.001|0"}, 0);
    // One third rounds to "0.333" at 3 decimals, and both AsFloat and GetBaseValue give that
    // rounded number.
    campo.SetBaseValue(1.0L / 3);
    EXPECT_EQ(campo.Text(), "0.333");
    EXPECT_EQ(campo.AsFloat(), 0.333L);
    EXPECT_EQ(campo.GetBaseValue(), 0.333L);
    // In km the number is 0.333 × 0.001 = 0.000333. That is above SciMin, so it stays fixed and
    // rounds to "0", yet the base value keeps 0.333 and does not become 0.
    campo.CambiarUnidad(1);
    EXPECT_EQ(campo.Text(), "0");
    EXPECT_EQ(campo.GetBaseValue(), 0.333L);
    // Written while kilometres show: kept as metres would show it.
    campo.SetBaseValue(2.0L / 3);
    EXPECT_EQ(campo.Text(), "0.001");
    EXPECT_EQ(campo.GetBaseValue(), 0.667L);
    // What the person types is what counts from then on.
    campo.TextoEditado("0.002");
    EXPECT_EQ(campo.GetBaseValue(), 2);
}

// Switching units back and forth, however often, leaves the number as it was, and
// the number the text shows is what the field then yields once it is typed again.
TEST_F(CampoCargado, CambiarDeUnidadNuncaCambiaElNumero) {
    struct Caso {
        std::vector<std::string> unidades;
        long double base;
        std::vector<int> recorrido;
        const char* texto;  // at the end of the walk
    };
    // Each case walks units in order, checking that the base value survives every step. The last
    // case ends in °C: 300.125 − 273.15 = 26.975. The km case ends showing 45.6 × 0.001 = 0.0456
    // rounded to "0.046".
    const Caso casos[] = {
        {{"m|1|0", "km|0.001|0"}, 45.6L, {1, 0}, "45.6"},
        {{"m|1|0", "km|0.001|0"}, 45.6L, {1}, "0.046"},
        {{"min|1|0", "seg|60|0", "hrs|0.016666666666666666666666666666667|0"}, 7.5L, {2, 1, 2, 0}, "7.5"},
        {{"K|1|0", "°C|1|-273.15"}, 300.125L, {1, 0, 1}, "26.975"},
    };
    for (const Caso& c : casos) {
        Preparar(c.unidades, 0);
        campo.SetBaseValue(c.base);
        for (const int u : c.recorrido) {
            campo.CambiarUnidad(u);
            EXPECT_EQ(campo.GetBaseValue(), c.base) << c.unidades[static_cast<size_t>(u)];
        }
        EXPECT_EQ(campo.Text(), c.texto);
    }
}

// In scientific notation too: the digits the text drops are lost.
TEST_F(CampoCargado, DaElNumeroQueMuestraSuTextoCientifico) {
    // A single unit "-" with factor 1 keeps the shown number and the base value equal.
    Preparar({"-|1|0"}, 0);
    // Below SciMin (0.0001), the mantissa is rounded to 3 decimals: 1.23456789 becomes "1.235E-5".
    // Trailing zeros are dropped, so 1.2000001 becomes "1.2E-5".
    campo.SetAsFloat(1.23456789E-5L);
    EXPECT_EQ(campo.Text(), "1.235E-5");
    EXPECT_EQ(campo.AsFloat(), 1.235E-5L);
    campo.SetAsFloat(1.2000001E-5L);
    EXPECT_EQ(campo.Text(), "1.2E-5");
    EXPECT_EQ(campo.AsFloat(), 1.2E-5L);
}

TEST_F(CampoCargado, LoTecleadoCuentaConTodosSusDecimalesHastaSalir) {
    Preparar({"m|1|0"}, 0);
    // While typing, the text is neither rounded nor replaced. Only ProcesarSalida rewrites it to 3
    // decimals.
    campo.TextoEditado("1.23456");
    EXPECT_EQ(campo.AsFloat(), 1.23456L);
    EXPECT_EQ(campo.Text(), "1.23456");
    campo.ProcesarSalida();
    EXPECT_EQ(campo.Text(), "1.235");
    EXPECT_EQ(campo.AsFloat(), 1.235L);
}

TEST_F(CampoCargado, AlSalirNormalizaElTexto) {
    Preparar({"m|1|0"}, 5);
    // A lone comma is read as the decimal mark, so "1,000" is 1. An empty text or a bare "-" gives
    // 0, and a trailing "e" is ignored. 1e4 = 10000 is not inside the open interval up to SciMax,
    // so it goes scientific as "1E+4". Magnitudes of 0.0001 and below also go scientific, the sign
    // included.
    const std::pair<const char*, const char*> casos[] = {
        {"12,", "12"}, {"-", "0"},      {"1,000", "1"}, {"15,5", "15.5"}, {"-0,25", "-0.25"},  {"", "0"},
        {"7.", "7"},   {"2.50", "2.5"}, {"1e", "1"},    {"1e4", "1E+4"},  {"0.00001", "1E-5"}, {"-0.0001", "-1E-4"},
    };
    for (const auto& [tecleado, final] : casos) {
        campo.TextoEditado(tecleado);
        campo.ProcesarSalida();
        EXPECT_EQ(campo.Text(), final) << '"' << tecleado << '"';
    }
}

// A comma typed with a point, or more than one, could mean thousands or decimals:
// it is refused, and the field keeps the text for the person to mend.
TEST_F(CampoCargado, UnaComaAmbiguaSeRechaza) {
    Preparar({"m|1|0"}, 3);
    // Each text has either a comma next to a point or more than one comma.
    for (const char* tecleado : {"1,000.5", "1.000,5", "1,2,3"}) {
        EXPECT_THROW(campo.TextoEditado(tecleado), ErrorDeConversion) << tecleado;
        EXPECT_EQ(campo.Text(), tecleado);
        // ProcesarSalida must throw here too. ADD_FAILURE marks the case as failed if no exception
        // comes, and the message must name the one-comma rule.
        try {
            campo.ProcesarSalida();
            ADD_FAILURE() << tecleado;
        } catch (const ErrorDeConversion& e) {
            EXPECT_NE(std::string(e.what()).find("una sola coma"), std::string::npos) << e.what();
        }
    }
}

TEST_F(CampoCargado, MientrasSeTecleaUnaEInicialSeLeeComoElNumero) {
    Preparar({"m|1|0"}, 0);
    // "1e" is read as 1, but the typed text stays as it is until the field is left.
    campo.TextoEditado("1e");
    EXPECT_EQ(campo.AsFloat(), 1);
    EXPECT_EQ(campo.Text(), "1e");
}

TEST_F(CampoCargado, UnTextoQueNoEsNumeroFallaYQuedaComoEstaba) {
    Preparar({"m|1|0"}, 5);
    // Once the text cannot be read, every read of the number throws: AsFloat, GetBaseValue and
    // ProcesarSalida. The text itself is left for the person to correct.
    EXPECT_THROW(campo.TextoEditado("1.2.3"), ErrorDeConversion);
    EXPECT_EQ(avisos, 0) << "no se avisa un cambio que no se pudo leer";
    EXPECT_EQ(campo.Text(), "1.2.3");
    EXPECT_THROW(campo.AsFloat(), ErrorDeConversion);
    EXPECT_THROW(campo.GetBaseValue(), ErrorDeConversion);
    EXPECT_THROW(campo.ProcesarSalida(), ErrorDeConversion);
    EXPECT_EQ(campo.Text(), "1.2.3");
}

TEST_F(CampoCargado, AvisaCadaCambioDelTextoYNingunoMas) {
    // Loading with 60 produced no notification, because OnChange was set afterwards and Cargado
    // ended the load.
    Preparar({"m|1|0", "km|0.001|0"}, 60);
    EXPECT_EQ(avisos, 0);
    campo.SetBaseValue(60);
    EXPECT_EQ(avisos, 0) << "el mismo número no cambia el texto";
    // A notification fires only when the shown text changes. 61.0001 still rounds to "61".
    campo.SetBaseValue(61);
    EXPECT_EQ(avisos, 1);
    campo.SetBaseValue(61.0001L);
    EXPECT_EQ(avisos, 1) << "el texto redondeado es el mismo";
    campo.TextoEditado("62");
    EXPECT_EQ(avisos, 2);
    // "62" is already normalized, so leaving the field does not change the text and fires nothing.
    campo.ProcesarSalida();
    EXPECT_EQ(avisos, 2);
    // 62 m becomes "0.062" km, which is a new text and fires one notification.
    campo.CambiarUnidad(1);
    EXPECT_EQ(avisos, 3);
    campo.CambiarUnidad(1);
    EXPECT_EQ(avisos, 3) << "elegir la misma unidad no cambia nada";
}

TEST(Cantidad, NoAvisaMientrasSeCarga) {
    TCantidad campo;
    int avisos = 0;
    campo.OnChange = [&] { ++avisos; };
    campo.SetUnits({"m|1|0", "km|0.001|0"});
    campo.SetAsFloat(60);
    // While loading, SetText is as silent as SetAsFloat.
    campo.SetText("70");
    EXPECT_TRUE(campo.Cargando());
    EXPECT_EQ(avisos, 0);
    // Cargado ends loading, so the next change that alters the text fires OnChange.
    campo.Cargado();
    campo.SetAsFloat(80);
    EXPECT_EQ(avisos, 1);
}

TEST(Cantidad, ValoresAlCrearse) {
    // A new field has a single metre unit with factor 1 and offset 0, 3 decimals, scientific
    // notation outside 0.0001 to 1E6, no range, and shows "0".
    TCantidad campo;
    EXPECT_EQ(campo.Units(), std::vector<std::string>{"m|1|0"});
    EXPECT_EQ(campo.DecimalPlaces, 3);
    EXPECT_EQ(campo.SciMin, 0.0001L);
    EXPECT_EQ(campo.SciMax, 1E6L);
    EXPECT_FALSE(campo.UseRange());
    EXPECT_FALSE(campo.BoundsEnabled);
    EXPECT_FALSE(campo.AutoRecalculate);
    EXPECT_EQ(campo.BoundLower(), 0);
    EXPECT_EQ(campo.BoundUpper(), 0);
    EXPECT_EQ(campo.Text(), "0");
}

TEST_F(CampoCargado, UnDesplazamientoIlegibleValeUno) {
    // An offset of "x" cannot be read and counts as 1: 3 × 2 + 1 = 7. Converting back gives (7 −
    // 1) / 2 = 3.
    Preparar({"a|1|0", "b|2|x"}, 3);
    campo.CambiarUnidad(1);
    EXPECT_EQ(campo.Text(), "7");
    EXPECT_EQ(campo.GetBaseValue(), 3);
}

TEST_F(CampoCargado, ConFactorCeroNoSeConvierte) {
    // A factor of "cero" is read as 0.
    Preparar({"a|1|0", "b|cero|0"}, 3);
    campo.CambiarUnidad(1);
    campo.SetText("9");
    EXPECT_EQ(campo.GetBaseValue(), 9) << "la unidad actual de factor 0 da el número sin convertir";

    TCantidad sinBase;
    // Here the base unit "a", with factor "?", is the one with factor 0.
    sinBase.SetUnits({"a|?|0", "b|2|0"});
    sinBase.AutoRecalculate = true;
    sinBase.SetAsFloat(5);
    sinBase.Cargado();
    // Switching away from a unit of factor 0 divides by it: nothing that is not a
    // number reaches the text.
    sinBase.CambiarUnidad(1);
    EXPECT_EQ(sinBase.Text(), "5");
    sinBase.SetText("8");
    sinBase.SetBaseValue(100);
    EXPECT_EQ(sinBase.Text(), "8") << "con la unidad base de factor 0 SetBaseValue no hace nada";
}

TEST_F(CampoCargado, UnNumeroQueNoEsFinitoNoLlegaAlCampo) {
    Preparar({"m|1|0"}, 5);
    // Infinity and NaN are both ignored. The text stays "5" and nothing fires.
    campo.SetAsFloat(std::numeric_limits<long double>::infinity());
    campo.SetBaseValue(std::numeric_limits<long double>::quiet_NaN());
    EXPECT_EQ(campo.Text(), "5");
    EXPECT_EQ(avisos, 0);
}

// A field with range 0.9 to 120 m, shown in km: the test is made in km.
TEST_F(CampoCargado, ElRangoSePruebaEnLaUnidadActual) {
    Preparar({"m|1|0", "km|0.001|0"}, 60);
    campo.BaseMin = 0.9L;
    campo.BaseMax = 120;
    // SetUseRange also turns BoundsEnabled on. The bounds are reported in the current unit.
    campo.SetUseRange(true);
    EXPECT_TRUE(campo.BoundsEnabled);
    EXPECT_EQ(campo.BoundLower(), 0.9L);
    EXPECT_EQ(campo.BoundUpper(), 120);

    // In km the range becomes 0.0009 to 0.12.
    campo.CambiarUnidad(1);
    EXPECT_EQ(campo.BoundLower(), 0.9L * 0.001L);
    EXPECT_EQ(campo.BoundUpper(), 120 * 0.001L);

    // Both bounds are inclusive: "0.12" and "0.0009" equal them and pass. "0.0001" and "-1" fall
    // below 0.0009, and "0.5" is above 0.12.
    const std::pair<const char*, TESBBoundsValidationType> casos[] = {
        {"0.5", TESBBoundsValidationType::Encima},     {"0.12", TESBBoundsValidationType::Ninguno},
        {"0.1", TESBBoundsValidationType::Ninguno},    {"0.0001", TESBBoundsValidationType::Debajo},
        {"0.0009", TESBBoundsValidationType::Ninguno}, {"-1", TESBBoundsValidationType::Debajo},
    };
    for (const auto& [texto, tipo] : casos) {
        campo.TextoEditado(texto);
        EXPECT_EQ(campo.ProcesarSalida(), tipo) << texto;
    }
    // The number is neither clipped nor reset.
    EXPECT_EQ(campo.Text(), "-1");
}

TEST_F(CampoCargado, UnNumeroIgualAlLimiteSuperiorPasa) {
    // 120 equals BaseMax, so it passes.
    Preparar({"m|1|0"}, 120);
    campo.BaseMin = 0.9L;
    campo.BaseMax = 120;
    campo.SetUseRange(true);
    EXPECT_EQ(campo.ProcesarSalida(), TESBBoundsValidationType::Ninguno);
    // Once the range is off, ProcesarSalida checks no bounds at all, even with 500 above BaseMax.
    campo.SetUseRange(false);
    campo.SetText("500");
    EXPECT_EQ(campo.ProcesarSalida(), TESBBoundsValidationType::Ninguno) << "sin rango no se prueba";
}

TEST_F(CampoCargado, ElMensajePropioNombraElLimiteConTodosLosDecimales) {
    Preparar({"-|1|0"}, 0);
    // The limit in the message is written with DecimalPlaces decimals, so 5 gives "0.00000".
    campo.DecimalPlaces = 5;
    campo.BaseMin = 0;
    campo.BaseMax = 1;
    campo.SetUseRange(true);
    EXPECT_EQ(campo.MensajeLimite(TESBBoundsValidationType::Debajo),
              "Your entered Value is below the acceptable limit of 0.00000");
    EXPECT_EQ(campo.MensajeLimite(TESBBoundsValidationType::Encima),
              "Your entered Value is above the acceptable limit of 1.00000");
}

TEST_F(CampoCargado, ElegirLaUnidadPorDefectoCambiaDeUnidad) {
    Preparar({"m|1|0", "km|0.001|0"}, 60);
    // Choosing a default unit also switches the current unit, so 60 m shows as 0.06 km.
    campo.SetDefaultUnit(1);
    EXPECT_EQ(campo.DefaultUnit(), 1);
    EXPECT_EQ(campo.CurrentUnit(), 1);
    EXPECT_EQ(campo.Text(), "0.06");
    // 7 is past the two units, so both the default and the current unit are left unchanged.
    campo.SetDefaultUnit(7);
    EXPECT_EQ(campo.CurrentUnit(), 1) << "un índice fuera de la lista no hace nada";
}

}  // namespace
}  // namespace brovel

namespace brovel {
namespace {

// A field blank while zero shows nothing for zero, reads zero from it, and shows
// any other number as usual.
TEST(CampoVacioSiCero, MuestraVacioElCero) {
    // Built without the fixture, so the field keeps the default SciMax of 1E6.
    TCantidad campo;
    campo.SetUnits({"mm|1|0", "cm|0.1|0"});
    campo.VacioSiCero = true;
    campo.AutoRecalculate = true;
    campo.Cargado();
    campo.SetBaseValue(9.4);
    EXPECT_EQ(campo.Text(), "9.4");
    campo.SetBaseValue(0);
    // With VacioSiCero, zero shows as an empty text, and reading the empty text gives 0 again.
    EXPECT_EQ(campo.Text(), "");
    EXPECT_EQ(campo.GetBaseValue(), 0);
    campo.CambiarUnidad(1);
    // Zero is still empty in cm.
    EXPECT_EQ(campo.Text(), "");
    // 2.5 cm converts back as 2.5 / 0.1 = 25 mm.
    campo.SetText("2.5");
    EXPECT_EQ(campo.GetBaseValue(), 25);
}

}  // namespace
}  // namespace brovel

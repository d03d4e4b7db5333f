#include "cli/Json.h"
#include "cli/Registro.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

namespace brovel {
namespace {

struct CasoNumero {
    const char* nombre;
    double valor;
    const char* texto;
};

class NumeroJsonCasos : public ::testing::TestWithParam<CasoNumero> {};

TEST_P(NumeroJsonCasos, SaleConDiecisieteCifras) { EXPECT_EQ(NumeroJson(GetParam().valor), GetParam().texto); }

INSTANTIATE_TEST_SUITE_P(
    Numeros, NumeroJsonCasos,
    ::testing::Values(CasoNumero{"Cero", 0.0, "0"}, CasoNumero{"CeroNegativo", -0.0, "0"},
                      CasoNumero{"Entero", 60, "60"}, CasoNumero{"Decimo", 0.1, "0.10000000000000001"},
                      CasoNumero{"Tercio", -1.0 / 3, "-0.33333333333333331"},
                      CasoNumero{"GrandeFijo", 1E16, "10000000000000000"},
                      CasoNumero{"GrandeCientifico", 1E17, "1e+17"}, CasoNumero{"PequenoFijo", 1E-4, "0.0001"},
                      CasoNumero{"PequenoCientifico", 1.5E-5, "1.5e-05"},
                      CasoNumero{"Maximo", std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
                      CasoNumero{"Subnormal", std::numeric_limits<double>::denorm_min(), "4.9406564584124654e-324"},
                      CasoNumero{"Infinito", std::numeric_limits<double>::infinity(), "null"},
                      CasoNumero{"NoNumero", std::numeric_limits<double>::quiet_NaN(), "null"}),
    [](const ::testing::TestParamInfo<CasoNumero>& info) { return std::string(info.param.nombre); });

// Any double, of any magnitude, comes out as printf's "%.17g" writes it.
TEST(NumeroJson, EsElTextoDePrintfParaCualquierDouble) {
    std::mt19937_64 azar(22);
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bits = azar();
        double valor = 0;
        std::memcpy(&valor, &bits, sizeof valor);
        if (!std::isfinite(valor)) continue;
        char esperado[40];
        std::snprintf(esperado, sizeof esperado, "%.17g", valor);
        ASSERT_EQ(NumeroJson(valor), esperado) << "bits " << bits;
    }
}

// What JSON needs escaped is escaped, at any place in the text; the rest, UTF-8
// included, goes out as it is.
TEST(CadenaJson, EscapaSoloLoQueJsonPide) {
    const std::pair<std::string_view, std::string_view> casos[] = {
        {"", R"j("")j"},
        {"Tasa de Erosión (A)", R"j("Tasa de Erosión (A)")j"},
        {"\"", R"j("\"")j"},
        {"a\\b", R"j("a\\b")j"},
        {"\"entre\"", R"j("\"entre\"")j"},
        {"uno\r\ndos\tfin\n", R"j("uno\r\ndos\tfin\n")j"},
        {std::string_view("\x01z\x1f", 3), R"j("\u0001z\u001f")j"},
        {std::string_view("a\0b", 3), R"j("a\u0000b")j"},
        {"\x7f", "\"\x7f\""},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(CadenaJson(texto), esperado) << texto;
}

// Bytes that are not UTF-8 (a file name in Latin-1, a cut sequence, an overlong
// form, a surrogate, a number beyond Unicode) come out as lone surrogates
// U+DC00 + byte, one per byte, as Python's "surrogateescape" decodes them; valid
// UTF-8 around them, of any length, goes out as it is. In CSV the same bytes are
// "\xNN", and a backslash is doubled, so that a cell can be read back.
TEST(CadenaJson, LoQueNoEsUtf8SaleComoSustitutosSueltos) {
    struct Caso {
        std::string_view texto, json, csv;
    };
    const Caso casos[] = {
        {"parcela\xf1"
         "a.bvx",
         R"j("parcela\udcf1a.bvx")j", R"c("parcela\xF1a.bvx")c"},
        {"\xff", R"j("\udcff")j", R"c("\xFF")c"},
        {"\x80", R"j("\udc80")j", R"c("\x80")c"},
        {"a\xe2\x82", R"j("a\udce2\udc82")j", R"c("a\xE2\x82")c"},
        {"\xe2\x82z", R"j("\udce2\udc82z")j", R"c("\xE2\x82z")c"},
        {"\xc0\xaf", R"j("\udcc0\udcaf")j", R"c("\xC0\xAF")c"},
        {"\xed\xa0\x80", R"j("\udced\udca0\udc80")j", R"c("\xED\xA0\x80")c"},
        {"\xf4\x90\x80\x80", R"j("\udcf4\udc90\udc80\udc80")j", R"c("\xF4\x90\x80\x80")c"},
        {"ñ\xf1€\xe2𝄞", R"j("ñ\udcf1€\udce2𝄞")j", R"c("ñ\xF1€\xE2𝄞")c"},
        {"C:\\x\\\xe9", R"j("C:\\x\\\udce9")j", R"c("C:\\x\\\xE9")c"},
        {"\"\xa0\"", R"j("\"\udca0\"")j", R"c("""\xA0""")c"},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(CadenaJson(caso.texto), caso.json) << caso.texto;
        EXPECT_EQ(FilaCsv({{"archivo", std::string(caso.texto)}}), std::string(caso.csv) + "\n") << caso.texto;
    }
}

// Zero has no sign in JSON or CSV.
TEST(CadenaJson, ElCeroNegativoSaleComoCero) {
    EXPECT_EQ(FilaCsv({{"Cp", -0.0}, {"Vp", 0.0}}), "0,0\n");
    EXPECT_EQ(RegistroComoJson({{"Cp", -0.0}}, true), R"j({"Cp": 0})j"
                                                      "\n");
}

}  // namespace
}  // namespace brovel

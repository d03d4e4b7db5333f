// The largest files taken, with every kind of line: reading, writing and reading
// again take time and memory in proportion to their bytes. A splitting of lines
// that goes over the rest of the text for each line (4 MB of lone CRs are four
// million lines) takes minutes here, and ctest stops this program long before;
// a line kept as a node of its own takes hundreds of megabytes.
#include "docs/ArchivoIni.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/resource.h>

namespace brovel {
namespace {

struct Caso {
    const char* nombre;
    std::string (*linea)(size_t);  // the n-th line, with its end
};

std::string Lineas(std::string (*linea)(size_t)) {
    // A project's entry at the end, after all those lines, and the file at the limit.
    const std::string final = "[Geometria]\rDeclive=6";
    std::string texto;
    texto.reserve(kTamanoMaximoProyecto);
    for (size_t n = 0;; ++n) {
        const std::string l = linea(n);
        if (texto.size() + l.size() + final.size() > kTamanoMaximoProyecto) break;
        texto += l;
    }
    return texto + final;
}

std::string Clave(size_t n, const char* fin) { return "nota" + std::to_string(n) + "=" + std::to_string(n) + fin; }
// Three bytes from 0x60 up, with no line end, "[", "=", ";", "#" or blank among
// them and no two equal whatever their case: distinct names.
std::string Nombre(size_t n) {
    std::string nombre;
    for (int i = 0; i < 3; ++i, n /= 150) nombre += static_cast<char>(0x60 + n % 150);
    return nombre;
}

const Caso kCasos[] = {
    {"EntradasLf", [](size_t n) { return Clave(n, "\n"); }},
    {"EntradasCrLf", [](size_t n) { return Clave(n, "\r\n"); }},
    {"EntradasCr", [](size_t n) { return Clave(n, "\r"); }},
    {"SoloLf", [](size_t) { return std::string("\n"); }},
    {"SoloCr", [](size_t) { return std::string("\r"); }},
    {"SoloCrLf", [](size_t) { return std::string("\r\n"); }},
    {"SoloFinesMezclados", [](size_t n) { return std::string(n % 3 == 0   ? "\n"
                                                             : n % 3 == 1 ? "\r"
                                                                          : "\r\n"); }},
    {"ClavesDistintas", [](size_t n) { return Nombre(n) + "=\n"; }},
    {"SeccionesDistintas", [](size_t n) { return "[" + Nombre(n) + "]\r"; }},
};

class ArchivoGrande : public testing::TestWithParam<Caso> {};

TEST_P(ArchivoGrande, SeLeeYSeEscribeEnProporcionASusBytes) {
    const std::string texto = Lineas(GetParam().linea);
    ASSERT_LE(texto.size(), kTamanoMaximoProyecto);
    std::string escrito;
    {
        TArchivoIni ini;
        ini.CargarTexto(texto);
        EXPECT_EQ(ini.LeerReal("Geometria", "Declive", 0), 6);
        EXPECT_TRUE(ini.AlgunaSeccion([](std::string_view s) { return s == "geometria"; }));
        EXPECT_EQ(ini.Texto(), texto);
        ini.EscribirReal("Geometria", "Declive", 7);
        ini.EscribirReal("Geometria", "Longitud", 60);
        ini.EscribirReal("Suelo", "Textura", 3);
        escrito = ini.Texto();
    }
    EXPECT_EQ(escrito.substr(0, texto.size() - 9), texto.substr(0, texto.size() - 9));
    {
        TArchivoIni leido;
        leido.CargarTexto(escrito);
        EXPECT_EQ(leido.LeerReal("Geometria", "Declive", 0), 7);
        EXPECT_EQ(leido.LeerReal("Geometria", "Longitud", 0), 60);
        EXPECT_EQ(leido.LeerEntero("Suelo", "Textura", 0), 3);
    }

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // Each test runs in a process of its own: the most it ever held, with a
    // document and three or four copies of the text alive.
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    EXPECT_LT(uso.ru_maxrss, 64 * 1024) << "kB";
#endif
}

INSTANTIATE_TEST_SUITE_P(CuatroMegas, ArchivoGrande, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<Caso>& caso) { return std::string(caso.param.nombre); });

}  // namespace
}  // namespace brovel

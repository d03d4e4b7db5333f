// How reading and updating a project file grows with its size: a project with
// hand-written notes, from a few hundred lines up to the largest file taken
// (about 4 MB). Reading and writing must grow linearly, whatever the lines end in:
// the largest file is also read with each kind of line end, and made of nothing
// but line ends.
#include <benchmark/benchmark.h>

#include <string>

#include "docs/ArchivoIni.h"

namespace {

std::string Proyecto(int notas) {
    std::string texto = "[Geometria]\r\nDeclive=6\r\nLongitud=60\r\n";
    for (int i = 0; i < notas; ++i) texto += "nota" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    return texto;
}

void BM_LeerProyecto(benchmark::State& estado) {
    const std::string texto = Proyecto(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        brovel::TArchivoIni ini;
        ini.CargarTexto(texto);
        benchmark::DoNotOptimize(ini.LeerReal("Geometria", "Longitud", 0));
    }
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations() * texto.size()));
    estado.SetComplexityN(estado.range(0));
}
BENCHMARK(BM_LeerProyecto)->RangeMultiplier(8)->Range(64, 1 << 18)->Complexity(benchmark::oN);

// Every entry a project writes is new to this file: each goes after the last
// entry of its section.
void BM_EscribirEntradasNuevas(benchmark::State& estado) {
    const std::string texto = Proyecto(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        brovel::TArchivoIni ini;
        ini.CargarTexto(texto);
        for (int i = 0; i < 100; ++i) ini.EscribirReal("Suelo", "clave" + std::to_string(i), i * 0.5);
        benchmark::DoNotOptimize(ini.Texto());
    }
    estado.SetComplexityN(estado.range(0));
}
BENCHMARK(BM_EscribirEntradasNuevas)->RangeMultiplier(8)->Range(64, 1 << 18)->Complexity(benchmark::oN);

// A file of many sections, one entry each, looked through as an opened file is
// to tell a project: finding and listing sections must grow linearly too.
void BM_LeerSecciones(benchmark::State& estado) {
    std::string texto;
    for (int i = 0; i < estado.range(0); ++i) texto += "[s" + std::to_string(i) + "]\r\nk=1\r\n";
    for (auto _ : estado) {
        brovel::TArchivoIni ini;
        ini.CargarTexto(texto);
        benchmark::DoNotOptimize(ini.Secciones());
    }
    estado.SetComplexityN(estado.range(0));
}
BENCHMARK(BM_LeerSecciones)->RangeMultiplier(8)->Range(64, 1 << 18)->Complexity(benchmark::oN);

// A file of the largest size taken, each line the same: entries ending in LF,
// CR LF or a lone CR, or bare line ends of each kind.
const char* const kLineas[] = {"nota=12345\n", "nota=12345\r\n", "nota=12345\r", "\n", "\r\n", "\r"};
const char* const kNombres[] = {"entradas LF", "entradas CR LF", "entradas CR", "solo LF", "solo CR LF", "solo CR"};

std::string CuatroMegas(int tipo) {
    const std::string linea = kLineas[tipo];
    std::string texto = "[Geometria]\r\nDeclive=6\r\n";
    while (texto.size() + linea.size() <= brovel::kTamanoMaximoProyecto) texto += linea;
    return texto;
}

void BM_LeerCuatroMegas(benchmark::State& estado) {
    const std::string texto = CuatroMegas(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        brovel::TArchivoIni ini;
        ini.CargarTexto(texto);
        benchmark::DoNotOptimize(ini.LeerReal("Geometria", "Declive", 0));
    }
    estado.SetLabel(kNombres[estado.range(0)]);
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations() * texto.size()));
}
BENCHMARK(BM_LeerCuatroMegas)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// Read, a value written and an entry added, and the whole text made again, as a
// save does.
void BM_GuardarCuatroMegas(benchmark::State& estado) {
    const std::string texto = CuatroMegas(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        brovel::TArchivoIni ini;
        ini.CargarTexto(texto);
        ini.EscribirReal("Geometria", "Declive", 7);
        ini.EscribirReal("Geometria", "Longitud", 60);
        benchmark::DoNotOptimize(ini.Texto());
    }
    estado.SetLabel(kNombres[estado.range(0)]);
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations() * texto.size()));
}
BENCHMARK(BM_GuardarCuatroMegas)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

/*
 * Pulls the output path out of a report command's arguments, builds a form's report text and hands
 * it to a writer module loaded at run time. SepararSalidaDeReporte must run first: it takes "-o"
 * and its value, checks the extension, and leaves the other arguments for whatever prepares the
 * form. EscribirReporte wraps ConstruirReporte in a callback that Escribir calls only after the
 * module's brovel_escribir_reporte entry point is found, so a missing module fails before any
 * report is built. Failures in loading, building or writing are shown through Avisar and give exit
 * status 1.
 */
#include "cli/Reporte.h"

#include <dlfcn.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "cli/EscritorDeReportes.h"
#include "cli/Salida.h"
#include "docs/DatosDelPrograma.h"
#include "forms/FormaBrovel.h"
#include "forms/ReporteBrovel.h"
#include "forms/ReporteZumbrel.h"

namespace brovel {
namespace {

// Compares without regard to ASCII case, so "Salida.PDF" lowercases to "salida.pdf" and matches
// ".pdf"; the extension passed in must already be lowercase. The path is taken by value so the
// caller's copy keeps its case.
bool TerminaEn(std::string ruta, std::string_view extension) {
    for (char& c : ruta) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ruta.ends_with(extension);
}

// A data file of the program, beside it or in its installation's data folder.
std::string RutaDeDatos(const char* relativa) { return BuscarDato(CarpetaDelEjecutable(), relativa).string(); }

// The writer module, beside the program or in the lib/brovel folder of its
// installation; null, with the reason, when it cannot be loaded.
using TEscribir = decltype(&brovel_escribir_reporte);
// The two paths are tried in turn, the program's own folder first. The first one that exists
// decides: if it fails to load or lacks the symbol, that is the reason given, and the second path
// is not tried. Under Emscripten the function returns before touching the file system.
TEscribir CargarEscritor(std::string& motivo) {
#ifdef __EMSCRIPTEN__
    motivo = "los reportes necesitan el programa de escritorio";
    return nullptr;
#endif
    const std::filesystem::path programa = CarpetaDelEjecutable();
    for (const std::filesystem::path& ruta :
         {programa / kModuloDeReportes, programa.parent_path() / "lib" / "brovel" / kModuloDeReportes}) {
        if (!std::filesystem::exists(ruta)) continue;
        // RTLD_NOW resolves every symbol while loading, so a module with unresolved symbols fails
        // here, with dlerror's text as the reason, rather than during the call.
        void* modulo = dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!modulo) {
            motivo = dlerror();
            return nullptr;
        }
        if (auto* escribir = reinterpret_cast<TEscribir>(dlsym(modulo, "brovel_escribir_reporte"))) return escribir;
        motivo = "«" + ruta.string() + "» no escribe reportes";
        return nullptr;
    }
    motivo = "falta el módulo de reportes " + std::string(kModuloDeReportes) + " junto al programa";
    return nullptr;
}

int Escribir(const std::function<std::string()>& construir, const std::string& salida, const char* titulo,
             const std::string& proyecto) {
    // The writer first: without it (as in WebAssembly) building the report is of no use.
    std::string motivo;
    const TEscribir escribir = CargarEscritor(motivo);
    if (!escribir) {
        Avisar("no se pudo escribir el reporte: " + motivo);
        return 1;
    }
    std::string rtf;
    try {
        rtf = construir();
    } catch (const std::exception& e) {
        Avisar(std::string("no se pudo generar el reporte: ") + e.what());
        return 1;
    }
    // The writer puts its failure text into this buffer, which is zeroed so that it still reads as
    // a terminated string. A return of 0 from the writer means the file was written.
    std::array<char, 1024> error{};
    if (escribir(rtf.data(), rtf.size(), salida.c_str(), titulo, proyecto.c_str(), error.data(), error.size()) == 0)
        return 0;
    Avisar(error.data());
    return 1;
}

}  // namespace

// Copies every argument except "-o" and its value into `resto`, in order. From "--" on, everything
// goes through untouched, the "--" itself included, so a later "-o" reaches the next parser as a
// name. Example: {"a.bvx", "-o", "r.PDF"} gives salida "r.PDF" and resto {"a.bvx"}. Returns 0, or
// the status from ArgumentoErroneo.
int SepararSalidaDeReporte(const Argumentos& argumentos, std::string& salida, Argumentos& resto) {
    bool haySalida = false;
    for (size_t i = 0; i < argumentos.size(); ++i) {
        if (argumentos[i] == "--") {
            // The end of the options: the rest are names, "-o" among them.
            resto.insert(resto.end(), argumentos.begin() + static_cast<std::ptrdiff_t>(i), argumentos.end());
            break;
        }
        if (argumentos[i] != "-o") {
            resto.push_back(argumentos[i]);
            continue;
        }
        if (haySalida) return ArgumentoErroneo("«-o» se dio más de una vez");
        // An empty value after "-o" is refused here rather than being left for the extension
        // check.
        if (i + 1 >= argumentos.size() || argumentos[i + 1].empty())
            return ArgumentoErroneo("«-o» necesita un archivo de salida");
        salida = argumentos[++i];
        haySalida = true;
    }
    if (!haySalida) return ArgumentoErroneo("falta «-o SALIDA.pdf» o «-o SALIDA.rtf»");
    if (!TerminaEn(salida, ".pdf") && !TerminaEn(salida, ".rtf"))
        return ArgumentoErroneo("«-o» necesita un archivo .pdf o .rtf, no «" + TextoMostrable(salida) + "»");
    return 0;
}

// `sinCalcular` is captured by reference, so it still holds the count ConstruirReporte left in it
// after Escribir has run the builder. The warning follows only a report that was written.
int EscribirReporte(TFormaBrovel& forma, const std::string& salida) {
    int sinCalcular = 0;
    const auto construir = [&forma, &sinCalcular] {
        const auto reporte = ConstruirReporte(forma, RutaDeDatos(kModeloReporteBrovel), &sinCalcular);
        // A null report becomes an exception carrying the form's status text; Escribir catches it,
        // shows it and returns 1.
        if (!reporte) throw std::runtime_error(forma.TextoEstado());
        return *reporte;
    };
    const int estado = Escribir(construir, salida, "Reporte de Brovel", forma.NombreProyecto);
    if (estado == 0 && sinCalcular > 0)
        Avisar("el reporte dice «sin calcular» en lugar de " + std::to_string(sinCalcular) +
               (sinCalcular == 1 ? " valor que no se pudo" : " valores que no se pudieron") +
               " calcular con los datos actuales");
    return estado;
}

// The runoff report gets no count of uncalculated values and passes an empty project name to the
// writer.
int EscribirReporte(TFormaZumbrel& forma, const std::string& salida) {
    const auto construir = [&forma] { return ConstruirReporte(forma, RutaDeDatos(kModeloReporteZumbrel)); };
    return Escribir(construir, salida, "Reporte de Zumbrel", "");
}

}  // namespace brovel

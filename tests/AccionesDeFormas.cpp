// Drives the slope form and its runoff form with a script of a person's actions, as
// the web page's module passes each one to them (src/web/ModuloLadera.cpp), and
// prints after every action what the page would show: the same objects its
// `estado()` and `estadoZ()` hand back, as one JSON line. tests/web/acciones.mjs
// runs the same script on the module and compares the lines.
//
//   acciones_de_formas CARPETA < guion.jsonl       the states, one line per action
//   acciones_de_formas --campos                    each field's range and the table buttons
//
// A script line is a JSON array: the action's name, then its arguments (texts,
// whole numbers, true/false). ["secuencia"] starts again with new forms. The bytes
// of a file to open come as a text whose characters are the bytes (U+0000..U+00FF).
// The project files go into CARPETA, which every text printed names "/proyectos",
// the module's folder.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "forms/BotonesDeTabla.h"
#include "forms/CamposBrovel.h"
#include "forms/CamposZumbrel.h"
#include "forms/FormaBrovel.h"
#include "forms/Ilegibles.h"
#include "tables/TablasReferencia.h"
#include "web/InterlocutorWeb.h"

namespace brovel {
namespace {

// Each occurrence of the real folder in printed text is replaced by this, so these lines can match
// the module's lines character for character.
const std::string kCarpetaDelModulo = "/proyectos";

// ---- The script: a JSON array of texts, whole numbers and true/false per line.

using TArgumento = std::variant<std::string, int64_t, bool>;

// One line of the script, read by nlohmann/json.
std::vector<TArgumento> LeerAccion(const std::string& linea) {
    std::vector<TArgumento> argumentos;
    // A number with a fraction, null, an object or a nested array is refused. Text that is not
    // JSON makes nlohmann throw; main does not catch that, so the run ends.
    for (const nlohmann::json& x : nlohmann::json::parse(linea)) {
        if (x.is_string())
            argumentos.emplace_back(x.get<std::string>());
        else if (x.is_boolean())
            argumentos.emplace_back(x.get<bool>());
        else if (x.is_number_integer())
            argumentos.emplace_back(x.get<int64_t>());
        else
            throw std::invalid_argument("argumento inesperado: " + x.dump());
    }
    return argumentos;
}

// The bytes a text of characters U+0000..U+00FF stands for (its UTF-8, read back).
std::string BytesDeTexto(const std::string& utf8) {
    std::string bytes;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // One byte below 0x80 is kept as it is; otherwise a two-byte UTF-8 sequence is folded
        // back. For "ÿ" (C3 BF): ((0xC3 & 0x1F) << 6) | (0xBF & 0x3F) = 0xC0 | 0x3F = 0xFF.
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else {
            // A lead byte at the very end has no partner, and at() throws std::out_of_range.
            const auto siguiente = static_cast<unsigned char>(utf8.at(++i));
            bytes += static_cast<char>(((c & 0x1F) << 6) | (siguiente & 0x3F));
        }
    }
    return bytes;
}

// ---- JSON out, with the folder named as the module names its own.

class TSalida {
public:
    explicit TSalida(std::string carpeta) : carpeta_(std::move(carpeta)) {}

    std::string Cadena(std::string s) const {
        // Campos passes an empty folder, and the replacement is skipped for it. The search goes on
        // from i + 1, past the start of the text just put in.
        if (!carpeta_.empty())
            for (size_t i = s.find(carpeta_); i != std::string::npos; i = s.find(carpeta_, i + 1))
                s.replace(i, carpeta_.size(), kCarpetaDelModulo);
        std::string j = "\"";
        for (const char c : s) {
            switch (c) {
                case '"': j += "\\\""; break;
                case '\\': j += "\\\\"; break;
                case '\n': j += "\\n"; break;
                case '\r': j += "\\r"; break;
                case '\t': j += "\\t"; break;
                default:
                    if (static_cast<unsigned char>(c) < 0x20) {
                        char u[8];
                        std::snprintf(u, sizeof u, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
                        j += u;
                    } else {
                        j += c;
                    }
            }
        }
        return j + "\"";
    }

private:
    std::string carpeta_;
};

std::string Booleano(bool b) { return b ? "true" : "false"; }

// ---- The forms, driven as the module drives them.

TRespuesta RespuestaDe(int64_t respuesta) {
    // The script's number for an answer: 0 is yes, 1 is no, and anything else (2, -1, ...)
    // cancels.
    switch (respuesta) {
        case 0: return TRespuesta::Si;
        case 1: return TRespuesta::No;
        default: return TRespuesta::Cancelar;
    }
}

// One session of the slope form and its runoff form, as the page holds them. "secuencia" in main
// replaces it with a fresh one.
class TLadera {
public:
    TLadera(std::filesystem::path carpeta, const TSalida& salida)
        : forma_(interlocutor_), carpeta_(std::move(carpeta)), salida_(salida) {
        // The zumbrel subfolder must exist before the forms can save runoff files under the
        // folder.
        std::filesystem::create_directories(carpeta_ / "zumbrel");
        forma_.MostrarPestana(TPestanaBrovel::Geometria);
    }

    // Nearly every action runs inside Proteger, so an exception, even a missing or mistyped
    // argument read inside the lambda, becomes an error shown in the state. "salir", "salirZ" and
    // the arguments of "abrir" are read outside it, so a bad argument there escapes to main.
    void Hacer(const std::vector<TArgumento>& a) {
        const std::string& accion = Texto(a, 0);
        if (accion == "escribir") {
            Proteger([&] { forma_.Campo(Texto(a, 1)).TextoEditado(Texto(a, 2)); });
        } else if (accion == "salir") {
            Salir(forma_.Campo(Texto(a, 1)), CampoBrovel(Texto(a, 1)));
        } else if (accion == "unidad") {
            Proteger([&] { forma_.Campo(Texto(a, 1)).CambiarUnidad(Entero(a, 2)); });
        } else if (accion == "opcion") {
            Proteger([&] { forma_.ElegirOpcion(kGruposDeOpciones[Entero(a, 1)], Entero(a, 2)); });
        } else if (accion == "casilla") {
            Proteger([&] { forma_.Marcar(kCasillas[Entero(a, 1)], std::get<bool>(a.at(2))); });
        } else if (accion == "lista") {
            Proteger([&] { forma_.ElegirEnLista(static_cast<TListaBrovel>(Entero(a, 1)), Entero(a, 2)); });
        } else if (accion == "pestana") {
            Proteger([&] { forma_.MostrarPestana(static_cast<TPestanaBrovel>(Entero(a, 1))); });
        } else if (accion == "pulsar") {
            Proteger([&] { forma_.Pulsar(Texto(a, 1)); });
        } else if (accion == "volverDeZumbrel") {
            // Only the text "btUsarZumbrel" returns with the runoff result; any other button name
            // returns without it.
            Proteger([&] { forma_.VolverDeZumbrel(Texto(a, 1) == "btUsarZumbrel"); });
        } else if (accion == "elegirDeTabla") {
            Proteger([&] {
                const TBotonDeTabla* boton = BotonDeTablaBrovel(Texto(a, 1));
                if (!boton) throw std::invalid_argument("no hay botón de tabla " + Texto(a, 1));
                const std::optional<double> valor = ValorDeTabla(std::string(boton->tabla), Entero(a, 2), Entero(a, 3));
                // An empty cell leaves the field unchanged and shows no error.
                if (valor) forma_.Campo(boton->campo).SetBaseValue(*valor);
            });
        } else if (accion == "nuevo") {
            // The answer is stored before the call, so it is ready when the form asks its
            // interlocutor during NuevoExecute.
            interlocutor_.respuesta = RespuestaDe(Entero(a, 1));
            Proteger([&] { forma_.NuevoExecute(); });
        } else if (accion == "abrir") {
            Abrir(BytesDeTexto(Texto(a, 1)), Texto(a, 2), Entero(a, 3));
        } else if (accion == "escribirZ") {
            Proteger([&] { Z().Campo(Texto(a, 1)).TextoEditado(Texto(a, 2)); });
        } else if (accion == "salirZ") {
            Salir(Z().Campo(Texto(a, 1)), CampoZumbrel(Texto(a, 1)));
        } else if (accion == "unidadZ") {
            Proteger([&] { Z().Campo(Texto(a, 1)).CambiarUnidad(Entero(a, 2)); });
        } else if (accion == "opcionZ") {
            Proteger([&] { Z().ElegirOpcion(static_cast<TGrupoZumbrel>(Entero(a, 1)), Entero(a, 2)); });
        } else if (accion == "abstraccionZ") {
            Proteger([&] { Z().MarcarAbstraccionAsignada(std::get<bool>(a.at(1))); });
        } else if (accion == "listaZ") {
            Proteger([&] { Z().ElegirEnLista(static_cast<TListaZumbrel>(Entero(a, 1)), Entero(a, 2)); });
        } else if (accion == "pestanaZ") {
            // The tab is remembered even if showing it throws. Both states pass it to SinLeer.
            pestanaZ_ = static_cast<TPestanaZumbrel>(Entero(a, 1));
            Proteger([&] { Z().MostrarPestana(pestanaZ_); });
        } else if (accion == "elegirDeTablaZ") {
            Proteger([&] {
                const std::optional<TTablaZumbrel> t = TablaDeBotonZumbrel(Texto(a, 1));
                if (!t) throw std::invalid_argument("no hay botón de tabla " + Texto(a, 1));
                const std::optional<double> valor = ValorDeTabla(Z().CodigoDeTabla(*t), Entero(a, 2), Entero(a, 3));
                if (valor) Z().TomarDeTabla(*t, *valor);
            });
        } else {
            // This throw is outside Proteger: it leaves Hacer uncaught and ends the run.
            throw std::invalid_argument("acción desconocida: " + accion);
        }
    }

    // What the page shows now: {"ladera": estado(), "zumbrel": estadoZ()}.
    std::string Estado() {
        // The slope object must come first. Its Errores() drains the error list, so the errors go
        // there, and EstadoZumbrel's SinLeer and "errores" see only what was added after that.
        std::string j = "{\"ladera\":" + EstadoLadera();
        j += ",\"zumbrel\":" + EstadoZumbrel();
        return j + "}";
    }

private:
    // A wrong type throws std::bad_variant_access, and a missing index throws std::out_of_range.
    static const std::string& Texto(const std::vector<TArgumento>& a, size_t i) {
        return std::get<std::string>(a.at(i));
    }
    static int Entero(const std::vector<TArgumento>& a, size_t i) {
        // The int64 from JSON is narrowed to int.
        return static_cast<int>(std::get<int64_t>(a.at(i)));
    }
    TFormaZumbrel& Z() { return forma_.Zumbrel; }

    template <typename F>
    void Proteger(F&& accion) {
        // The message goes to the interlocutor's error list, which Estado prints and then clears.
        // A throw that is not a std::exception gets a fixed text.
        try {
            accion();
        } catch (const std::exception& e) {
            interlocutor_.MostrarError(e.what());
        } catch (...) {
            interlocutor_.MostrarError("Error inesperado");
        }
    }

    void Salir(TCantidad& campo, const TDefinicionCampo& d) {
        // An empty text means the field was left without complaint.
        if (std::string error = ErrorAlSalir(campo, d); !error.empty()) interlocutor_.MostrarError(error);
    }

    void Abrir(const std::string& bytes, const std::string& nombre, int64_t respuesta) {
        // Only the last path component is kept, so "../x.bvx" is written as "x.bvx" inside the
        // folder. A name ending in "/", ".", ".." or an empty name gets "Sin Nombre.bvx".
        std::string base = std::filesystem::path(nombre).filename().string();
        if (base.empty() || base == "." || base == "..") base = "Sin Nombre.bvx";
        const std::filesystem::path ruta = carpeta_ / base;
        Proteger([&] {
            // The owner's rights are added to the folder and, if the file exists, to the file, so
            // a mode without them does not stop the write below. The file's step takes an
            // error_code because the file may not exist yet.
            std::filesystem::permissions(carpeta_, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add);
            std::error_code error;
            std::filesystem::permissions(ruta, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, error);
            std::ofstream(ruta, std::ios::binary | std::ios::trunc) << bytes;
            interlocutor_.respuesta = RespuestaDe(respuesta);
            interlocutor_.rutaParaAbrir = ruta.string();
            forma_.AbrirExecute();
        });
        // The path is cleared even when opening failed, so no later action finds it still set.
        interlocutor_.rutaParaAbrir.clear();
    }

    std::string Errores() {
        // The list is drained: each error is printed once, in the state after the action that
        // raised it.
        std::string j = "[";
        for (size_t i = 0; i < interlocutor_.errores.size(); ++i)
            j += (i ? "," : "") + salida_.Cadena(interlocutor_.errores[i]);
        interlocutor_.errores.clear();
        return j + "]";
    }
    std::string Textos(const std::vector<std::string>& textos) const {
        std::string j = "[";
        for (size_t i = 0; i < textos.size(); ++i) j += (i ? "," : "") + salida_.Cadena(textos[i]);
        return j + "]";
    }
    std::string Campo(const TCantidad& campo, const std::string& motivo) const {
        // "unidad" is the field's current unit index; "motivo" is the reason text SinLeer settles
        // on.
        return "{\"texto\":" + salida_.Cadena(campo.Text()) + ",\"unidad\":" + std::to_string(campo.CurrentUnit()) +
               ",\"motivo\":" + salida_.Cadena(motivo) + "}";
    }
    std::string Lista(const TLista& lista) const {
        return "{\"items\":" + Textos(lista.items) + ",\"indice\":" + std::to_string(lista.indice) + "}";
    }
    std::string Visibles(const std::map<std::string, bool, std::less<>>& visibles) const {
        std::string j = "{";
        bool primero = true;
        // The std::map iterates in key order, so the object's members come out in the same order
        // every time.
        for (const auto& [control, visible] : visibles) {
            j += (primero ? "" : ",") + salida_.Cadena(control) + ":" + Booleano(visible);
            primero = false;
        }
        return j + "}";
    }

    std::string EstadoLadera() {
        // SinLeer gets the errors before Errores() below clears them.
        const TSinLeer sinLeer = SinLeer(forma_, pestanaZ_, Ilegibles(forma_), interlocutor_.errores);
        std::string j = "{\"campos\":{";
        bool primero = true;
        for (const TDefinicionCampo& d : CamposBrovel()) {
            const TCantidad& campo = forma_.Campo(d.nombre);
            j += (primero ? "" : ",") + salida_.Cadena(std::string(d.nombre)) + ":" +
                 Campo(campo, sinLeer.Motivo(campo, forma_.MotivoDeCampo(campo)));
            primero = false;
        }
        j += "},\"opciones\":[";
        // Groups are printed in kGruposDeOpciones order, the same indexes the "opcion" action
        // takes.
        for (size_t g = 0; g < std::size(kGruposDeOpciones); ++g)
            j += (g ? "," : "") + std::to_string(forma_.Opcion(kGruposDeOpciones[g]));
        j += "],\"casillas\":[";
        for (size_t c = 0; c < std::size(kCasillas); ++c) j += (c ? "," : "") + Booleano(forma_.Marcada(kCasillas[c]));
        j += "],\"listas\":[";
        // The index matches the number the "lista" action casts to TListaBrovel.
        for (int i = 0; i < kCantidadDeListas; ++i)
            j += (i ? "," : "") + Lista(forma_.Lista(static_cast<TListaBrovel>(i)));
        j += "],\"visibles\":" + Visibles(forma_.Visibilidad());
        j += ",\"textoEstado\":" + salida_.Cadena(sinLeer.estado);
        j += ",\"enError\":" + Booleano(sinLeer.enError);
        j += ",\"mensajesSuelo\":" + Textos(forma_.MensajesSuelo());
        j += ",\"titulo\":" + salida_.Cadena(forma_.Titulo());
        j += ",\"nombreProyecto\":" + salida_.Cadena(forma_.NombreProyecto);
        j += ",\"modificado\":" + Booleano(forma_.Modificado());
        j += ",\"errores\":" + Errores();
        return j + "}";
    }

    std::string EstadoZumbrel() {
        TFormaZumbrel& z = Z();
        const TSinLeer sinLeer = SinLeer(forma_, pestanaZ_, Ilegibles(forma_), interlocutor_.errores);
        std::string j = "{\"campos\":{";
        bool primero = true;
        for (const TDefinicionCampo& d : CamposZumbrel()) {
            const TCantidad& campo = z.Campo(d.nombre);
            j += (primero ? "" : ",") + salida_.Cadena(std::string(d.nombre)) + ":" +
                 Campo(campo, sinLeer.Motivo(campo, z.MotivoDeCampo(campo)));
            primero = false;
        }
        // Only the Serie and UsoSuelo groups are printed, in that order.
        j += "},\"opciones\":[" + std::to_string(z.Opcion(TGrupoZumbrel::Serie)) + "," +
             std::to_string(z.Opcion(TGrupoZumbrel::UsoSuelo)) + "]";
        j += ",\"abstraccionAsignada\":" + Booleano(z.AbstraccionAsignada());
        j += ",\"listas\":[";
        for (int i = 0; i < kCantidadDeListasZumbrel; ++i)
            j += (i ? "," : "") + Lista(z.Lista(static_cast<TListaZumbrel>(i)));
        j += "],\"visibles\":" + Visibles(z.Visibilidad());
        j += ",\"tituloAltura\":" + salida_.Cadena(z.TituloAltura());
        j += ",\"tituloNumeroDeCurva\":" + salida_.Cadena(z.TituloNumeroDeCurva());
        j += ",\"textoEstado\":" + salida_.Cadena(sinLeer.estadoZ);
        j += ",\"enError\":" + Booleano(sinLeer.enErrorZ);
        j += ",\"errores\":" + Errores();
        return j + "}";
    }

    // interlocutor_ is declared before forma_, so it is built first and is ready when forma_ is
    // constructed from it.
    TInterlocutorWeb interlocutor_;
    TFormaBrovel forma_;
    // Value-initialised: the enum's zero until a "pestanaZ" action sets it.
    TPestanaZumbrel pestanaZ_{};
    std::filesystem::path carpeta_;
    // A reference: the TSalida in main has to outlive every TLadera built from it.
    const TSalida& salida_;
};

// Each field's range in its base unit and class, and the "..." buttons, for the
// script's author.
void Campos() {
    // There is no folder to rename here, so the empty folder turns replacement off.
    const TSalida salida("");
    const auto filas = [&](const std::vector<TDefinicionCampo>& campos) {
        std::string j = "[";
        for (size_t i = 0; i < campos.size(); ++i) {
            const TDefinicionCampo& d = campos[i];
            std::ostringstream fila;
            fila.precision(17);
            // Seventeen significant digits bring any double back exactly. JSON has no infinity or
            // NaN, so a bound that is not finite prints as null.
            const auto numero = [](long double x) {
                std::ostringstream n;
                n.precision(17);
                if (std::isfinite(static_cast<double>(x)))
                    n << static_cast<double>(x);
                else
                    n << "null";
                return n.str();
            };
            fila << "{\"nombre\":" << salida.Cadena(std::string(d.nombre)) << ",\"minimo\":" << numero(d.minimo)
                 << ",\"maximo\":" << numero(d.maximo) << ",\"decimales\":" << d.decimales
                 << ",\"resultado\":" << Booleano(d.clase == TClaseCampo::Resultado) << "}";
            j += (i ? "," : "") + fila.str();
        }
        return j + "]";
    };
    std::string botones = "[";
    for (size_t i = 0; i < BotonesDeTablaBrovel().size(); ++i)
        botones += (i ? "," : "") + salida.Cadena(std::string(BotonesDeTablaBrovel()[i].nombre));
    botones += "]";
    // The runoff window's buttons are written out here as a fixed list, not read from a table.
    std::cout << "{\"ladera\":" << filas(CamposBrovel()) << ",\"zumbrel\":" << filas(CamposZumbrel())
              << ",\"botones\":" << botones << ",\"botonesZ\":[\"bbSTC1\",\"BitBtn1\",\"BitBtn6\",\"BitBtn2\"]}\n";
}

}  // namespace
}  // namespace brovel

int main(int argc, char** argv) {
    using namespace brovel;
    // "--campos" needs no folder and reads no script.
    if (argc == 2 && std::string(argv[1]) == "--campos") {
        Campos();
        return 0;
    }
    // Wrong arguments exit with 2, apart from the 1 used when output fails.
    if (argc != 2) {
        std::cerr << "Uso: acciones_de_formas CARPETA < guion.jsonl | acciones_de_formas --campos\n";
        return 2;
    }
    // Made absolute so every path built from it, and so every message naming it, holds the same
    // string TSalida replaces.
    const std::filesystem::path carpeta = std::filesystem::absolute(argv[1]);
    std::filesystem::create_directories(carpeta);
    const TSalida salida(carpeta.string());
    std::unique_ptr<TLadera> ladera;
    std::string linea;
    while (std::getline(std::cin, linea)) {
        if (linea.empty()) continue;
        const std::vector<TArgumento> accion = LeerAccion(linea);
        // A reset prints no state. The old forms are destroyed before the new ones are built in
        // the same folder.
        if (accion.size() == 1 && std::get<std::string>(accion[0]) == "secuencia") {
            ladera.reset();
            ladera = std::make_unique<TLadera>(carpeta, salida);
            continue;
        }
        // A script that does not begin with "secuencia" still gets a session.
        if (!ladera) ladera = std::make_unique<TLadera>(carpeta, salida);
        ladera->Hacer(accion);
        // Exactly one JSON line follows each action.
        std::cout << ladera->Estado() << '\n';
    }
    // Exits 1 if writing to standard output failed at any point.
    return std::cout.good() ? 0 : 1;
}

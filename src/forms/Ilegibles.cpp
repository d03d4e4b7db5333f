/*
 * Finds inputs on both forms whose text does not read as a number, and works out what the forms
 * would mark and say while those inputs hold such text. Ilegibles collects them. SinLeer, inside
 * SinDejarRastro, sets each one's value below its range and recomputes the tabs shown. It then
 * rewrites every range message that names one of them into the text's own message, and marks
 * results that changed with no mark. The forms and the pending error boxes are put back before
 * SinLeer returns.
 */
#include "forms/Ilegibles.h"

#include <cmath>
#include <exception>
#include <utility>

#include "fields/MensajesRango.h"
#include "fields/Numeros.h"
#include "forms/CamposZumbrel.h"

namespace brovel {
namespace {

// Every occurrence of `de` in `texto` written as `a`; whether there was one.
bool Reemplazar(std::string& texto, const std::string& de, const std::string& a) {
    bool hubo = false;
    // The search resumes past the inserted text, so a replacement that contains `de` is not
    // scanned again.
    for (size_t i = texto.find(de); i != std::string::npos; i = texto.find(de, i + a.size())) {
        texto.replace(i, de.size(), a);
        hubo = true;
    }
    return hubo;
}

}  // namespace

std::string NoSeLee(const TCantidad& campo) {
    try {
        // The number read is discarded; only whether reading throws matters.
        LeerNumeroDeCampo(campo.Text());
        return {};
    } catch (const std::exception& e) {
        return e.what();
    }
}

std::string ErrorAlSalir(TCantidad& campo, const TDefinicionCampo& d) {
    try {
        const TESBBoundsValidationType tipo = campo.ProcesarSalida();
        if (tipo == TESBBoundsValidationType::Ninguno) return {};
        // In-range fields return above. An out-of-range input gets the range message built from
        // its base bounds, and any other field gets its own limit message for the kind of
        // violation.
        return d.clase == TClaseCampo::Entrada ? MensajeFueraDeRango(campo.BaseMin, campo.BaseMax)
                                               : campo.MensajeLimite(tipo);
    } catch (const std::exception& e) {
        return e.what();
    }
}

std::vector<TIlegible> Ilegibles(TFormaBrovel& forma) {
    std::vector<TIlegible> ilegibles;
    const auto buscar = [&](auto& f, const std::vector<TDefinicionCampo>& filas, bool deZumbrel) {
        for (const TDefinicionCampo& d : filas) {
            // Result fields are skipped; only the other rows are checked for text that does not
            // read.
            if (d.clase == TClaseCampo::Resultado) continue;
            TCantidad& campo = f.Campo(d.nombre);
            if (std::string mensaje = NoSeLee(campo); !mensaje.empty())
                ilegibles.push_back({&campo, &d, deZumbrel, std::move(mensaje)});
        }
    };
    buscar(forma, CamposBrovel(), false);
    // The slope form is checked first and the runoff form second, which is the order callers rely
    // on when they take the front element as the first unreadable input.
    buscar(forma.Zumbrel, CamposZumbrel(), true);
    return ilegibles;
}

TSinLeer SinLeer(TFormaBrovel& forma, TPestanaZumbrel pestanaZ, const std::vector<TIlegible>& ilegibles,
                 std::vector<std::string>& errores) {
    TFormaZumbrel& z = forma.Zumbrel;
    TSinLeer r{{}, forma.TextoEstado(), z.TextoEstado(), forma.EstadoEnError(), z.EstadoEnError()};
    // With nothing unreadable, the forms' own status texts and error flags are returned, with no
    // marks.
    if (ilegibles.empty()) return r;
    std::vector<std::pair<std::string, std::string>> motivos;  // the range's reason, the text's
    for (const TIlegible& i : ilegibles) {
        r.motivos[i.campo] = i.mensaje;
        const std::string titulo = "«" + std::string(i.fila->titulo) + "»: ";
        // The first text of the pair is the range message as the form would word it for this
        // input; the second is what replaces it.
        motivos.emplace_back(titulo + MensajeFueraDeRango(i.campo->BaseMin, i.campo->BaseMax), titulo + i.mensaje);
    }
    const auto contar = [&](std::string texto, std::string& destino) {
        bool hubo = false;
        // Reemplazar is put first so it runs for every pair, and is not skipped once hubo is
        // already true.
        for (const auto& [de, a] : motivos) hubo = Reemplazar(texto, de, a) || hubo;
        if (hubo) destino = std::move(texto);
        return hubo;
    };
    bool enEstado = false, enEstadoZ = false;
    // The result texts are taken before the look, so a result whose text the recomputation changes
    // can be told apart from one it left alone.
    std::map<const TCantidad*, std::string> mostrados;  // each result's text now
    for (const TDefinicionCampo& d : CamposBrovel())
        if (d.clase == TClaseCampo::Resultado) mostrados[&forma.Campo(d.nombre)] = forma.Campo(d.nombre).Text();
    for (const TDefinicionCampo& d : CamposZumbrel())
        if (d.clase == TClaseCampo::Resultado) mostrados[&z.Campo(d.nombre)] = z.Campo(d.nombre).Text();
    SinDejarRastro(forma, errores, [&] {
        bool enZumbrel = false;
        for (const TIlegible& i : ilegibles) {
            // The value is always at least 1 below BaseMin: BaseMin 0 gives -1, 10 gives -1, and
            // -5 gives -11. The forms then treat the input as out of range, and contar rewrites
            // their range message.
            i.campo->SetBaseValue(i.campo->BaseMin - 1 - std::fabs(i.campo->BaseMin));
            enZumbrel = enZumbrel || i.deZumbrel;
        }
        // The tabs shown recompute, as when they are shown.
        forma.MostrarPestana(forma.PestanaActual());
        // The runoff window recomputes only when one of the unreadable inputs belongs to it.
        if (enZumbrel) z.MostrarPestana(pestanaZ);
        // A result the forms would show otherwise, and call up to date, shows
        // a number the chain did not reach: it stopped at the text.
        const std::string detenido =
            "«" + std::string(ilegibles.front().fila->titulo) + "»: " + ilegibles.front().mensaje;
        const auto marcar = [&](const auto& f, const std::vector<TDefinicionCampo>& filas) {
            for (const TDefinicionCampo& d : filas) {
                if (d.clase != TClaseCampo::Resultado) continue;
                const TCantidad& campo = f.Campo(d.nombre);
                std::string motivo;
                // A mark naming the range of an unreadable input is rewritten. If there is no mark
                // but the shown text changed, the result is marked with the first unreadable
                // input's message.
                if (contar(f.MotivoDeCampo(campo), motivo))
                    r.motivos[&campo] = std::move(motivo);
                else if (f.MotivoDeCampo(campo).empty() && campo.Text() != mostrados[&campo])
                    r.motivos[&campo] = detenido;
            }
        };
        marcar(forma, CamposBrovel());
        marcar(z, CamposZumbrel());
        // The status texts are rewritten in the same way, and the flags record whether either one
        // named such an input.
        enEstado = contar(forma.TextoEstado(), r.estado);
        enEstadoZ = contar(z.TextoEstado(), r.estadoZ);
    });
    // A status that did not come to name such an input still says the first
    // one shown, as it says an input outside its range.
    for (const TIlegible& i : ilegibles) {
        // This is asked after the forms are restored, so it reflects what is shown to the user
        // now.
        const bool mostrado = i.deZumbrel ? z.Mostrado(i.fila->nombre) : forma.Mostrado(i.fila->nombre);
        bool& dicho = i.deZumbrel ? enEstadoZ : enEstado;
        if (!mostrado || dicho) continue;
        (i.deZumbrel ? r.estadoZ : r.estado) = "ERROR: «" + std::string(i.fila->titulo) + "»: " + i.mensaje;
        dicho = true;
    }
    // A rewritten status counts as an error even if the form's own status did not.
    r.enError = r.enError || enEstado;
    r.enErrorZ = r.enErrorZ || enEstadoZ;
    return r;
}

}  // namespace brovel

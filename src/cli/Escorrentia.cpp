/*
 * Builds the runoff form's result as one indented JSON object, through TEscritorJson. The object
 * holds the form's state text, its messages and the names of its out-of-date members, then each
 * member the member table marks for the record, in table order. A visit over the row's member
 * pointer picks how a member is written. Doubles and 32-bit integers are written as numbers, a
 * TSerieZumbrel as a list of its first n steps, and a vector of doubles as a list of its
 * ordinates. A marked member of any other type throws logic_error at run time.
 */
#include "cli/Escorrentia.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "cli/Json.h"
#include "forms/FormaZumbrel.h"
#include "model/MiembrosZumbrel.h"

namespace brovel {

std::string EscorrentiaComoJson(const TFormaZumbrel& forma) {
    const TEstadoZumbrel& e = forma.Estado;
    // The count of series steps written, as AcotarDatosSerie bounds Sall. Both loops below start
    // at index 1, so element 0 of a series or of the ordinates is never written.
    const int n = AcotarDatosSerie(e.Sall);
    TEscritorJson json;
    json.AbrirObjeto();
    json.Texto("estado", forma.TextoEstado());
    json.AbrirLista("mensajes");
    for (const std::string& mensaje : forma.Mensajes()) json.Texto(mensaje);
    json.CerrarLista();
    json.AbrirLista("sin_actualizar");
    for (const std::string& miembro : forma.SinActualizar()) json.Texto(miembro);
    json.CerrarLista();
    // The record's members in the order of the table: of a series its first Sall
    // steps, of the hydrograph its first CantidadHe ordinates.
    for (const TFilaMiembroZumbrel& fila : MiembrosZumbrel()) {
        if (!fila.enRegistro) continue;
        std::visit(
            [&](auto puntero) {
                const auto& valor = e.*puntero;
                using T = std::decay_t<decltype(valor)>;
                if constexpr (std::is_same_v<T, double>) {
                    json.Numero(fila.nombre, valor);
                } else if constexpr (std::is_same_v<T, int32_t>) {
                    json.Entero(fila.nombre, valor);
                } else if constexpr (std::is_same_v<T, TSerieZumbrel>) {
                    json.AbrirLista(fila.nombre);
                    for (int k = 1; k <= n; ++k) json.Numero(valor[static_cast<size_t>(k)]);
                    json.CerrarLista();
                } else if constexpr (std::is_same_v<T, std::vector<double>>) {
                    json.AbrirLista(fila.nombre);
                    // CantidadHe, clamped to at least 0 and to at most size - 1 because index 0 is
                    // skipped. For example, CantidadHe 10 with a vector of 6 gives 5 ordinates (1
                    // to 5), and a negative CantidadHe gives an empty list.
                    const int ordenadas = std::min<int>(std::max(e.CantidadHe, 0), static_cast<int>(valor.size()) - 1);
                    for (int j = 1; j <= ordenadas; ++j) json.Numero(valor[static_cast<size_t>(j)]);
                    json.CerrarLista();
                } else {
                    // This branch is chosen at compile time for every other member type, but it
                    // throws only when such a member is marked enRegistro.
                    throw std::logic_error(std::string("el registro no muestra este miembro: ") + fila.nombre);
                }
            },
            fila.miembro);
    }
    json.CerrarObjeto();
    return json.Resultado();
}

}  // namespace brovel

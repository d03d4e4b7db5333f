/*
 * Writes a record, an ordered list of keyed values, as JSON or as CSV. The JSON comes either on
 * one line or indented through TEscritorJson. CSV has a header line and data rows, built by the
 * same Unir. Unir leaves out list-valued fields in both, so a header and a row line up when their
 * records hold the same fields in the same order. Strings keep valid UTF-8 in either format, and
 * other bytes are escaped.
 */
#include "cli/Registro.h"

#include "cli/Json.h"
#include "docs/Codificacion.h"

namespace brovel {
namespace {

// A CSV cell, valid UTF-8 whatever `texto` holds: a byte that is not part of
// valid UTF-8 is written "\xNN", and so that this can be undone, a backslash is
// written "\\"; the quotes are doubled.
std::string TextoCsv(std::string_view texto) {
    std::string r = "\"";
    r.reserve(texto.size() + 2);
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        char32_t caracter = 0;
        // Quotes and backslashes are checked before plain ASCII so that both are escaped. A lone
        // byte 0xFF, not valid UTF-8, is written "\xFF".
        if (c == '"') {
            r += "\"\"";
        } else if (c == '\\') {
            r += "\\\\";
        } else if (static_cast<unsigned char>(c) < 0x80) {
            r += c;
        } else if (const size_t largo = LeerUtf8(texto.substr(i), caracter)) {
            r.append(texto.substr(i, largo));
            i += largo - 1;
        } else {
            // The high nibble comes first (b >> 4), then the low one (b & 15).
            constexpr char kHex[] = "0123456789ABCDEF";
            const auto b = static_cast<unsigned char>(c);
            r += "\\x";
            r += kHex[b >> 4];
            r += kHex[b & 15];
        }
    }
    return r + "\"";
}

template <typename F>
std::string Unir(const TRegistro& registro, F&& texto) {
    std::string linea;
    bool primero = true;
    for (const TCampoSalida& campo : registro) {
        // Lists have no CSV form. The header skips the same fields, so the columns stay aligned.
        if (std::holds_alternative<std::vector<std::string>>(campo.valor)) continue;
        if (!primero) linea += ',';
        primero = false;
        linea += texto(campo);
    }
    return linea + '\n';
}

}  // namespace

std::string RegistroComoJson(const TRegistro& registro, bool enUnaLinea) {
    // One object per line, with ", " between fields and a closing new line, as the batch output
    // prints it.
    if (enUnaLinea) {
        std::string r = "{";
        for (size_t i = 0; i < registro.size(); ++i) {
            const TCampoSalida& c = registro[i];
            r += (i ? ", " : "") + CadenaJson(c.clave) + ": ";
            if (const auto* t = std::get_if<std::string>(&c.valor)) {
                r += CadenaJson(*t);
            } else if (const auto* n = std::get_if<double>(&c.valor)) {
                r += NumeroJson(*n);
            } else if (const auto* e = std::get_if<long long>(&c.valor)) {
                r += std::to_string(*e);
            } else if (const auto* b = std::get_if<bool>(&c.valor)) {
                r += *b ? "true" : "false";
            } else {
                const auto& lista = std::get<std::vector<std::string>>(c.valor);
                r += '[';
                for (size_t k = 0; k < lista.size(); ++k) r += (k ? ", " : "") + CadenaJson(lista[k]);
                r += ']';
            }
        }
        return r + "}\n";
    }
    // Indented, one field per line, with lists as nested arrays.
    TEscritorJson json;
    json.AbrirObjeto();
    for (const TCampoSalida& c : registro) {
        if (const auto* t = std::get_if<std::string>(&c.valor)) {
            json.Texto(c.clave, *t);
        } else if (const auto* n = std::get_if<double>(&c.valor)) {
            json.Numero(c.clave, *n);
        } else if (const auto* e = std::get_if<long long>(&c.valor)) {
            json.Entero(c.clave, *e);
        } else if (const auto* b = std::get_if<bool>(&c.valor)) {
            json.Booleano(c.clave, *b);
        } else {
            json.AbrirLista(c.clave);
            for (const std::string& linea : std::get<std::vector<std::string>>(c.valor)) json.Texto(linea);
            json.CerrarLista();
        }
    }
    json.CerrarObjeto();
    return json.Resultado();
}

std::string EncabezadoCsv(const TRegistro& registro) {
    return Unir(registro, [](const TCampoSalida& c) { return TextoCsv(c.clave); });
}

std::string FilaCsv(const TRegistro& registro) {
    return Unir(registro, [](const TCampoSalida& c) -> std::string {
        if (const auto* t = std::get_if<std::string>(&c.valor)) return TextoCsv(*t);
        if (const auto* n = std::get_if<double>(&c.valor)) {
            const std::string numero = NumeroJson(*n);
            // A non-finite number is written as an empty cell rather than "null".
            return numero == "null" ? "" : numero;
        }
        if (const auto* e = std::get_if<long long>(&c.valor)) return std::to_string(*e);
        // Only a bool can remain here, because Unir never passes a list to this function.
        return std::get<bool>(c.valor) ? "true" : "false";
    });
}

}  // namespace brovel

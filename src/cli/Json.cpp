/*
 * Escapes strings and formats numbers for JSON, and writes an indented document through
 * TEscritorJson. The writer keeps the nesting depth and whether the open object or list has had an
 * element yet. Every element begins with Separar, which adds a comma after an earlier element,
 * then a new line and two spaces per level. Opening an object or list resets the first-element
 * flag and closing one lowers the level, so each Abrir call needs its matching Cerrar before
 * Resultado is read.
 */
#include "cli/Json.h"

#include <cmath>
#include <cstdio>

#include "docs/Codificacion.h"
#include "fields/ConversionReal.h"

namespace brovel {

std::string CadenaJson(std::string_view texto) {
    std::string r;
    r.reserve(texto.size() + 2);
    r += '"';
    // Runs of characters that need no escape go in at once.
    size_t inicio = 0;
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            // Valid UTF-8 goes in as it is; a byte that is not (a file name in another
            // encoding) is the lone surrogate U+DC00 + byte, as Python's
            // "surrogateescape" reads it, so os.fsencode gives the same bytes back.
            char32_t caracter = 0;
            if (const size_t largo = LeerUtf8(texto.substr(i), caracter)) {
                // Skips the character's remaining bytes, so that they stay in the pending run.
                i += largo - 1;
                continue;
            }
            r.append(texto, inicio, i - inicio);
            inicio = i + 1;
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\udc%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            r += escape;
            continue;
        }
        // Printable ASCII other than the quote and backslash stays in the run; only those two and
        // control bytes below 0x20 reach the switch.
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) continue;
        r.append(texto, inicio, i - inicio);
        inicio = i + 1;
        switch (c) {
            case '"': r += "\\\""; break;
            case '\\': r += "\\\\"; break;
            case '\n': r += "\\n"; break;
            case '\r': r += "\\r"; break;
            case '\t': r += "\\t"; break;
            default: {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                r += escape;
            }
        }
    }
    r.append(texto, inicio);
    r += '"';
    return r;
}

std::string NumeroJson(double valor) {
    if (!std::isfinite(valor)) return "null";
    // Negative zero compares equal to 0, so it also takes this branch.
    if (valor == 0) return "0";  // and not "-0"
    // As printf's "%.17g" writes it in the C locale: enough digits to read the same double back.
    return RealGeneral(valor, 17);
}

void TEscritorJson::Separar() {
    if (!primero_) texto_ += ',';
    primero_ = false;
    texto_ += '\n';
    texto_.append(static_cast<size_t>(nivel_) * 2, ' ');
}

void TEscritorJson::Clave(std::string_view clave) {
    Separar();
    texto_ += CadenaJson(clave);
    texto_ += ": ";
}

void TEscritorJson::AbrirObjeto() {
    // The outermost object needs no separator; a nested one is a list element, so it gets the
    // comma and indent.
    if (nivel_ > 0) Separar();
    texto_ += '{';
    ++nivel_;
    primero_ = true;
}

void TEscritorJson::CerrarObjeto() {
    --nivel_;
    texto_ += '\n';
    texto_.append(static_cast<size_t>(nivel_) * 2, ' ');
    texto_ += '}';
    primero_ = false;
    // Only the closing of the outermost object ends the text with a new line.
    if (nivel_ == 0) texto_ += '\n';
}

void TEscritorJson::AbrirLista(std::string_view clave) {
    Clave(clave);
    texto_ += '[';
    ++nivel_;
    primero_ = true;
}

void TEscritorJson::CerrarLista() {
    --nivel_;
    // An empty list closes on the same line, as "[]".
    if (!primero_) {
        texto_ += '\n';
        texto_.append(static_cast<size_t>(nivel_) * 2, ' ');
    }
    texto_ += ']';
    primero_ = false;
}

void TEscritorJson::Numero(std::string_view clave, double valor) {
    Clave(clave);
    texto_ += NumeroJson(valor);
}

void TEscritorJson::Entero(std::string_view clave, long long valor) {
    Clave(clave);
    texto_ += std::to_string(valor);
}

void TEscritorJson::Booleano(std::string_view clave, bool valor) {
    Clave(clave);
    texto_ += valor ? "true" : "false";
}

void TEscritorJson::Texto(std::string_view clave, std::string_view valor) {
    Clave(clave);
    texto_ += CadenaJson(valor);
}

void TEscritorJson::Nulo(std::string_view clave) {
    Clave(clave);
    texto_ += "null";
}

void TEscritorJson::Texto(std::string_view valor) {
    Separar();
    texto_ += CadenaJson(valor);
}

void TEscritorJson::Numero(double valor) {
    Separar();
    texto_ += NumeroJson(valor);
}

}  // namespace brovel

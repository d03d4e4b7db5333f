/*
 * Turns the name of a "..." button or a table code into what the page needs: the table converted
 * by TablaDe from the loaded table and its catalogue entry, the field a pick fills, and the value
 * of a chosen cell. An unknown button or code throws std::invalid_argument instead of returning
 * nothing.
 */
#include "web/TablasWeb.h"

#include <stdexcept>

#include "forms/BotonesDeTabla.h"
#include "tables/TablasReferencia.h"
#include "web/Valores.h"

namespace brovel::web {
namespace {

const TBotonDeTabla& Boton(const std::string& nombre) {
    const TBotonDeTabla* boton = BotonDeTablaBrovel(nombre);
    if (!boton) throw std::invalid_argument("no hay botón de tabla " + nombre);
    return *boton;
}

}  // namespace

val TablaDeCodigo(const std::string& codigo) {
    const TEntradaCatalogo* entrada = EntradaDeCatalogo(codigo);
    const std::optional<TTablaReferencia> tabla = CargarTabla(codigo);
    if (!entrada || !tabla) throw std::invalid_argument("tabla desconocida: " + codigo);
    return TablaDe(*tabla, *entrada);
}

val TablaParaBoton(const std::string& boton) { return TablaDeCodigo(std::string(Boton(boton).tabla)); }

std::string CampoDeBoton(const std::string& boton) { return std::string(Boton(boton).campo); }

// A known button can still give no value: that empty optional comes from ValorDeTabla, not from
// the lookup.
std::optional<double> ValorElegido(const std::string& boton, int fila, int columna) {
    return ValorDeTabla(std::string(Boton(boton).tabla), fila, columna);
}

TTablaZumbrel TablaDeBotonZ(const std::string& boton) {
    const std::optional<TTablaZumbrel> tabla = TablaDeBotonZumbrel(boton);
    if (!tabla) throw std::invalid_argument("no hay botón de tabla " + boton);
    return *tabla;
}

}  // namespace brovel::web

/*
 * Maps button names to the reference table and field each one serves, and reads numbers out of
 * those tables. A button's entry is found by a linear search of a static list. ValorDeTabla checks
 * the catalog entry, loads the table, then returns either the row index or the chosen cell divided
 * by the catalog's divisor. A separate list gives four buttons a TTablaZumbrel.
 */
#include "forms/BotonesDeTabla.h"

#include <stdexcept>

#include "tables/TablasReferencia.h"

namespace brovel {

// Built on first call and returned by reference, so pointers from BotonDeTablaBrovel stay valid.
const std::vector<TBotonDeTabla>& BotonesDeTablaBrovel() {
    // clang-format off
    static const std::vector<TBotonDeTabla> botones = {
        // button     table  field
        {"BitBtn4", "TS3", "euBvs"},
        {"BitBtn3", "TS4", "euBvs"},
        {"BitBtn5", "TC4", "euFatc"},
        {"BitBtn6", "TC5", "euAmf"},
        {"bbSTC1",  "TC1", "euRacmr"},
        {"BitBtn7", "TC6", "euPsrua"},
        {"bbSTC2",  "TC2", "euFps"},
        {"bbSTC3",  "TC3", "euFps"},
        {"BitBtn1", "TD1", "euRast"},
        {"BitBtn2", "TD2", "euRast"},
        {"bbSTD3",  "TD3", "euCmst"},
        {"bbSTD4",  "TD4", "euIrst"},
    };
    // clang-format on
    return botones;
}

const TBotonDeTabla* BotonDeTablaBrovel(std::string_view nombre) {
    for (const TBotonDeTabla& boton : BotonesDeTablaBrovel())
        if (boton.nombre == nombre) return &boton;
    return nullptr;
}

std::optional<double> ValorDeTabla(const std::string& codigo, int fila, int columna) {
    const TEntradaCatalogo* entrada = EntradaDeCatalogo(codigo);
    const std::optional<TTablaReferencia> tabla = CargarTabla(codigo);
    // An unknown code throws, while a row out of range only yields nullopt.
    if (!entrada || !tabla) throw std::invalid_argument("tabla desconocida: " + codigo);
    if (fila < 0 || fila >= tabla->CantidadFilas()) return std::nullopt;
    // Row-choosing tables give the row index itself, never divided.
    if (tabla->EligeFila()) return static_cast<double>(fila);
    // Column 0 is the first visible column.
    const std::optional<double> valor = tabla->NumeroElegible(fila, columna + TTablaReferencia::kPrimeraColumnaVisible);
    if (!valor) return std::nullopt;
    // A cell of 25 with divisor 100 yields 0.25.
    return *valor / entrada->divisor;
}

std::optional<TTablaZumbrel> TablaDeBotonZumbrel(std::string_view nombre) {
    static constexpr std::pair<std::string_view, TTablaZumbrel> kBotones[] = {
        {"bbSTC1", TTablaZumbrel::GruposHidrologicos},
        {"BitBtn1", TTablaZumbrel::GruposPerturbados},
        {"BitBtn6", TTablaZumbrel::Abstraccion},
        {"BitBtn2", TTablaZumbrel::NumeroDeCurva},
    };
    // Buttons not listed here give nullopt.
    for (const auto& [boton, tabla] : kBotones)
        if (boton == nombre) return tabla;
    return std::nullopt;
}

}  // namespace brovel

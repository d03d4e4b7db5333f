// The "..." buttons of both windows: the reference table each opens, and where
// the number picked from it goes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/FormaZumbrel.h"

namespace brovel {

// A button of the slope window: its table, and the field the number picked is
// written into, as if the user had typed it.
struct TBotonDeTabla {
    std::string_view nombre;
    std::string_view tabla;
    std::string_view campo;
};

const std::vector<TBotonDeTabla>& BotonesDeTablaBrovel();
// The slope window's button `nombre`; none for an unknown name.
const TBotonDeTabla* BotonDeTablaBrovel(std::string_view nombre);

// The number a pick of the cell at row `fila` and column `columna` (counted from
// the first column shown) of table `codigo` gives its field: the cell's number
// divided as its table says (a percentage becomes a fraction); the row's index for
// a table that chooses a row; nothing for a cell that holds no number to choose,
// or a row the table lacks. A table that is not there throws std::invalid_argument.
std::optional<double> ValorDeTabla(const std::string& codigo, int fila, int columna);

// The table a button of the runoff window opens; the form says which table that
// is and where the row picked goes (TFormaZumbrel::CodigoDeTabla, TomarDeTabla).
std::optional<TTablaZumbrel> TablaDeBotonZumbrel(std::string_view nombre);

}  // namespace brovel

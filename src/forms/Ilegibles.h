// Inputs whose text is not a number, and what the forms show while they hold one.
// The form keeps such a text as typed and the model the number before it; the chain
// leaves the input out as it leaves out one outside its range, and what depends on
// it is marked with the text's message instead of the range's.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "forms/CamposBrovel.h"
#include "forms/FormaBrovel.h"
#include "forms/Pestanas.h"

namespace brovel {

// Why a field's text cannot be read as a number, in the words reading it uses;
// empty for a text that reads.
std::string NoSeLee(const TCantidad& campo);

// What leaving a field says in the error box: its range message for a number
// outside the range (an input's names the range in its base unit), or why its
// text does not read; empty when nothing is said.
std::string ErrorAlSalir(TCantidad& campo, const TDefinicionCampo& d);

// An input of either form whose text is not a number.
struct TIlegible {
    TCantidad* campo;
    const TDefinicionCampo* fila;
    bool deZumbrel;
    std::string mensaje;
};
// Every such input, the slope form's first, each in its table's order.
std::vector<TIlegible> Ilegibles(TFormaBrovel& forma);

// What the forms show while inputs cannot be read: their marks and status, with
// those inputs and what is computed from them out of date.
struct TSinLeer {
    std::map<const TCantidad*, std::string> motivos;
    std::string estado, estadoZ;
    bool enError = false, enErrorZ = false;

    // The field's mark: the one said here, or else the form's own.
    std::string Motivo(const TCantidad& campo, std::string delFormulario) const {
        const auto m = motivos.find(&campo);
        return m == motivos.end() ? delFormulario : m->second;
    }
};
// The forms are asked what they would mark with each such input given a number
// below its range, with the runoff window showing `pestanaZ`; they are put back as
// they were, and `errores` (the error boxes not yet shown) as it was.
TSinLeer SinLeer(TFormaBrovel& forma, TPestanaZumbrel pestanaZ, const std::vector<TIlegible>& ilegibles,
                 std::vector<std::string>& errores);

// Runs `trabajo` on the form and puts it back as it was, with `errores` as it was:
// a look at what the form would hold.
template <typename F>
void SinDejarRastro(TFormaBrovel& forma, std::vector<std::string>& errores, F&& trabajo) {
    const auto antes = forma.Instantanea();
    const std::vector<std::string> guardados = errores;
    struct TVuelta {
        TFormaBrovel& forma;
        const TFormaBrovel::TInstantanea& antes;
        std::vector<std::string>& errores;
        const std::vector<std::string>& guardados;
        ~TVuelta() {
            forma.Restaurar(antes);
            errores = guardados;
        }
    } vuelta{forma, *antes, errores, guardados};
    trabajo();
}

}  // namespace brovel

// The state of a form taken whole and put back into the same form: its data
// records, every one of them, and nothing of its bindings (its handlers, bound to
// it, the person it answers to, its settings).
#include <stdexcept>
#include <vector>

#include "forms/CamposZumbrel.h"
#include "forms/FormaBrovel.h"
#include "forms/FormaZumbrel.h"

namespace brovel {
namespace {

// The data records of a form, copied out of it and back into it as they are.
template <class... TDatos>
struct TDatosTomados : TDatos... {
    template <class TForma>
    explicit TDatosTomados(const TForma& forma) : TDatos(forma)... {}

    template <class TForma>
    void PonerEn(TForma& forma) const {
        ((static_cast<TDatos&>(forma) = static_cast<const TDatos&>(*this)), ...);
    }
};

}  // namespace

class TFormaZumbrel::TInstantanea {
public:
    explicit TInstantanea(const TFormaZumbrel& f) : forma(&f), datos(f) {}

    const TFormaZumbrel* forma;
    TDatosTomados<TDatosDeForma, TDatosDeControles<std::size(kGruposZumbrel), kCantidadDeListasZumbrel>,
                  TDatosEscorrentia>
        datos;
};

std::shared_ptr<const TFormaZumbrel::TInstantanea> TFormaZumbrel::Instantanea() const {
    return std::make_shared<TInstantanea>(*this);
}

void TFormaZumbrel::Restaurar(const TInstantanea& i) {
    if (i.forma != this)
        throw std::logic_error("el estado de un formulario de escorrentía vuelve solo a ese formulario");
    i.datos.PonerEn(*this);
}

void TFormaZumbrel::Reiniciar(const TInstantanea& inicial) {
    Manejar([&] {
        // The fields as they are now: what binds them, and their units.
        std::vector<std::pair<TCantidad*, TCantidad>> antes;
        for (const TDefinicionCampo& d : CamposZumbrel()) antes.emplace_back(&Campo(d.nombre), Campo(d.nombre));
        Restaurar(inicial);
        for (auto& [campo, previo] : antes) {
            campo->AlCambiarTexto = std::move(previo.AlCambiarTexto);
            campo->OnCambioDeUnidad = std::move(previo.OnCambioDeUnidad);
            campo->OnReadBaseValue = std::move(previo.OnReadBaseValue);
            // The start value shown in the unit in use, without running the chain.
            campo->OnChange = nullptr;
            campo->SetDefaultUnit(previo.DefaultUnit());
            campo->CambiarUnidad(previo.CurrentUnit());
            campo->OnChange = std::move(previo.OnChange);
            if (campo->AlCambiarTexto) campo->AlCambiarTexto(campo->Text());
        }
    });
}

class TFormaBrovel::TInstantanea {
public:
    explicit TInstantanea(const TFormaBrovel& f) : forma(&f), datos(f), Zumbrel(f.Zumbrel.Instantanea()) {}

    const TFormaBrovel* forma;
    TDatosTomados<TDatosDeForma, TDatosDeControles<std::size(kGruposDeOpciones), kCantidadDeListas>, TDatosLadera>
        datos;
    std::shared_ptr<const TFormaZumbrel::TInstantanea> Zumbrel;
};

std::shared_ptr<const TFormaBrovel::TInstantanea> TFormaBrovel::Instantanea() const {
    return std::make_shared<TInstantanea>(*this);
}

void TFormaBrovel::Restaurar(const TInstantanea& i) {
    if (i.forma != this) throw std::logic_error("el estado de un formulario de ladera vuelve solo a ese formulario");
    i.datos.PonerEn(*this);
    Zumbrel.Restaurar(*i.Zumbrel);
}

}  // namespace brovel

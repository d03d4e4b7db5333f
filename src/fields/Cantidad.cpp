/*
 * A numeric field whose text is read as a number in one of several units, each a factor and an
 * offset from LeerUnidades. The text is the source of truth: LeerTexto parses it into valor_
 * (cached until the text changes), and SetAsFloat renders a number back through SetText. Changing
 * unit converts through the base-unit value; base_ keeps a base value so switching back reproduces
 * it rather than a rounded round trip. Until Cargado runs, OnChange is held back.
 */
#include "fields/Cantidad.h"

#include <cmath>

#include "fields/Numeros.h"

namespace brovel {

TCantidad::TCantidad() { SetUnits({"m|1|0"}); }

void TCantidad::SetUnits(std::vector<std::string> items) {
    items_ = std::move(items);
    unidades_ = LeerUnidades(items_);
    // An empty or unreadable list still leaves one unit (factor 1, offset 0), so Unidad can always
    // fall back on front().
    if (unidades_.empty()) unidades_.push_back(TUnidad{"", 1, 0});
    const int ultima = static_cast<int>(unidades_.size()) - 1;
    if (actual_ > ultima) actual_ = 0;
    if (porDefecto_ > ultima) porDefecto_ = 0;
}

const TUnidad& TCantidad::Unidad(int indice) const {
    // An index out of range gives the first unit, never an error.
    if (indice < 0 || indice >= static_cast<int>(unidades_.size())) return unidades_.front();
    return unidades_[static_cast<size_t>(indice)];
}

void TCantidad::SetDefaultUnit(int indice) {
    if (indice < 0 || indice >= static_cast<int>(unidades_.size())) return;
    porDefecto_ = indice;
    // The default unit also becomes the current one, converted when AutoRecalculate is on.
    CambiarUnidad(indice);
}

void TCantidad::CambiarUnidad(int nueva) {
    if (nueva < 0 || nueva >= static_cast<int>(unidades_.size()) || nueva == actual_) return;
    if (!AutoRecalculate) {
        // The number stays, read in the new unit.
        actual_ = nueva;
        if (usarRango_) CalcularRango();
        return;
    }
    // Read before actual_ changes, so the value is taken in the old unit.
    const long double base = GetBaseValue();
    actual_ = nueva;
    if (usarRango_) CalcularRango();
    // A field that shows no number shows none in any unit.
    if (vacio_ || texto_.empty()) return;
    // In the base unit the text shows the base value itself.
    base_.reset();
    if (nueva != kUnidadBase) base_ = base;
    EscribirBase(base);
}

void TCantidad::SetUseRange(bool usar) {
    usarRango_ = usar;
    BoundsEnabled = usar;
    CalcularRango();
}

void TCantidad::CalcularRango() {
    if (actual_ == kUnidadBase) {
        limiteInferior_ = BaseMin;
        limiteSuperior_ = BaseMax;
        return;
    }
    // The base unit is the reference unit (factor 1, offset 0) in every field.
    const TUnidad& u = Unidad(actual_);
    // Base limits are carried into the current unit like any value: BaseMin 0 and BaseMax 100 with
    // factor 1.8 and offset 32 give 32 and 212.
    limiteInferior_ = BaseMin * u.factor + u.desplazamiento;
    limiteSuperior_ = BaseMax * u.factor + u.desplazamiento;
}

void TCantidad::Cargado() {
    unidades_ = LeerUnidades(items_);
    if (unidades_.empty()) unidades_.push_back(TUnidad{"", 1, 0});
    // Loading starts in the default unit, or the first when the default is past the list.
    actual_ = porDefecto_ < static_cast<int>(unidades_.size()) ? porDefecto_ : 0;
    if (usarRango_) CalcularRango();
    base_.reset();
    LeerTexto();
    // Only from here on does Notificar call OnChange.
    cargando_ = false;
}

long double TCantidad::AsFloat() {
    LeerTexto();
    return valor_;
}

void TCantidad::SetAsFloat(long double valor) {
    if (!escribiendoBase_) base_.reset();
    // A non-finite number is dropped, and an unchanged one is not rewritten unless the field is
    // empty.
    if (!std::isfinite(valor) || (valor == valor_ && !vacio_)) return;
    valor_ = valor;
    EscribirTexto();
}

long double TCantidad::GetBaseValue() {
    const long double v = AsFloat();
    if (base_) return *base_;
    const TUnidad& actual = Unidad(actual_);
    // A factor of 0 cannot be divided by, so the shown value is returned as it is.
    if (actual_ == kUnidadBase || actual.factor == 0) return v;
    if (OnReadBaseValue) {
        long double f1 = 0;
        long double f2 = v;
        OnReadBaseValue(f1, f2, {actual.factor, actual.desplazamiento});
        return f1;
    }
    const TUnidad& base = Unidad(kUnidadBase);
    // Inverse of EscribirBase: 250 shown in a unit with factor 100 and offset 0 gives (250 - 0) /
    // 100 * 1 + 0 = 2.5.
    return (v - actual.desplazamiento) / actual.factor * base.factor + base.desplazamiento;
}

void TCantidad::SetBaseValue(long double valor) {
    if (actual_ == kUnidadBase) {
        base_.reset();
        SetAsFloat(valor);
        return;
    }
    const TUnidad& base = Unidad(kUnidadBase);
    if (base.factor == 0) return;
    // Kept as the base unit would show it, as if written there and then switched.
    if (std::isfinite(valor)) base_ = LeerNumeroDeCampo(RenderizarCampo(valor, DecimalPlaces, SciMin, SciMax, true));
    EscribirBase(valor);
}

// Shows `valor`, in the base unit, in the current unit.
void TCantidad::EscribirBase(long double valor) {
    const TUnidad& base = Unidad(kUnidadBase);
    const TUnidad& actual = Unidad(actual_);
    escribiendoBase_ = true;
    // Clears escribiendoBase_ on every exit, so SetAsFloat and SetText keep base_ only while this
    // method writes.
    struct Fin {
        bool& bandera;
        ~Fin() { bandera = false; }
    } fin{escribiendoBase_};
    if (actual_ == kUnidadBase) {
        SetAsFloat(valor);
    } else if (OnCambioDeUnidad) {
        long double f1 = 0;
        OnCambioDeUnidad(f1, valor, {base.factor, base.desplazamiento, actual.factor, actual.desplazamiento});
        SetAsFloat(valor);
    } else {
        // Base 2.5 into a unit with factor 100 and offset 0 shows (2.5 - 0) / 1 * 100 + 0 = 250.
        SetAsFloat((valor - base.desplazamiento) / base.factor * actual.factor + actual.desplazamiento);
    }
}

void TCantidad::SetText(const std::string& texto) {
    vacio_ = false;
    // The same text ends the SetText and EscribirTexto cycle once the rendered form matches.
    if (texto == texto_) return;
    if (!escribiendoBase_) base_.reset();
    texto_ = texto;
    leido_ = false;
    if (AlCambiarTexto) AlCambiarTexto(texto_);
    LeerTexto();
    Notificar();
    // The text is rewritten in its rendered form, which calls SetText again with that form.
    EscribirTexto();
}

void TCantidad::TextoEditado(const std::string& texto) {
    vacio_ = false;
    if (texto == texto_) return;
    // Unlike SetText, text being typed is neither reformatted nor passed to AlCambiarTexto.
    base_.reset();
    texto_ = texto;
    leido_ = false;
    LeerTexto();
    Notificar();
}

void TCantidad::Vaciar() {
    base_.reset();
    // Marked as read, so an empty text gives 0 without being parsed.
    valor_ = valorLeido_ = 0;
    leido_ = true;
    vacio_ = true;
    if (texto_.empty()) return;
    texto_.clear();
    if (AlCambiarTexto) AlCambiarTexto(texto_);
    Notificar();
}

TESBBoundsValidationType TCantidad::ProcesarSalida() {
    LeerTexto();
    EscribirTexto();
    return PruebaDeRango();
}

TESBBoundsValidationType TCantidad::PruebaDeRangoDelTexto() const {
    try {
        // Text that does not parse is reported as no range breach.
        return RangoDe(LeerNumeroDeCampo(texto_));
    } catch (const ErrorDeConversion&) {
        return TESBBoundsValidationType::Ninguno;
    }
}

std::string TCantidad::MensajeLimite(TESBBoundsValidationType tipo) const {
    if (tipo == TESBBoundsValidationType::Debajo)
        return "Your entered Value is below the acceptable limit of " +
               RenderizarFijo(limiteInferior_, DecimalPlaces, false);
    return "Your entered Value is above the acceptable limit of " +
           RenderizarFijo(limiteSuperior_, DecimalPlaces, false);
}

void TCantidad::LeerTexto() {
    // The same text reads as the same number: a text is parsed once, however often
    // the chain reads the field.
    if (leido_) {
        valor_ = valorLeido_;
        return;
    }
    valor_ = LeerNumeroDeCampo(texto_);
    valorLeido_ = valor_;
    leido_ = true;
}

void TCantidad::EscribirTexto() {
    // With VacioSiCero, a zero shows as an empty field.
    if (VacioSiCero && valor_ == 0) {
        SetText("");
        return;
    }
    SetText(RenderizarCampo(valor_, DecimalPlaces, SciMin, SciMax, true));
}

void TCantidad::Notificar() {
    if (!cargando_ && OnChange) OnChange();
}

}  // namespace brovel

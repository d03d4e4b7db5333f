/*
 * Tracks which model members are out of date and why, and words routine faults and out-of-domain
 * results as sentences a user reads. Marks live in viejos_ as name and reason pairs, found by a
 * linear Buscar; the member-pointer overloads of Marcar and PrimerViejo turn members into names
 * through NombreDe. Actualizar goes through one routine's derivations, grouped once per routine by
 * DerivacionesDe. For each derivation whose condition holds, it marks what that derivation writes
 * with the fault, with the reason of an out-of-date member it reads, or with an out-of-domain
 * sentence, and otherwise marks it up to date. Because reasons are read from marks that earlier
 * calls left, what a routine passes on depends on the routines updated before it.
 */
#include "forms/Frescura.h"

#include <cmath>
#include <map>
#include <utility>
#include <variant>

#include "fields/Numeros.h"

namespace brovel {

namespace {

// What each routine computes, as the sentence of its failure names it.
const char* QueCalcula(TRutinaBrovel rutina) {
    switch (rutina) {
        case TRutinaBrovel::Fes: return "el factor K";
        case TRutinaBrovel::Ft: return "el factor LS";
        case TRutinaBrovel::Erosividad: return "la erosividad";
        case TRutinaBrovel::Fp: return "el factor X";
        case TRutinaBrovel::Fcss: return "el subfactor de consolidación del suelo";
        case TRutinaBrovel::Sups: return "el subfactor PLU";
        case TRutinaBrovel::Scf: return "el subfactor CC";
        case TRutinaBrovel::Practicas: return "los factores de la práctica de soporte";
        case TRutinaBrovel::Lct: return "la longitud crítica y el factor P";
        case TRutinaBrovel::Scs: return "el subfactor SC";
        case TRutinaBrovel::Srs: return "el subfactor SR";
        case TRutinaBrovel::Fcm: return "el factor C";
        case TRutinaBrovel::Erosion: return "la tasa de erosión y la producción de sedimentos";
    }
    // Every enumerator above returns, so this is reached only for a value outside them.
    return "el resultado";
}

// The input that makes a routine impossible, for the inputs a person can mend;
// empty when it is none of them.
std::string EntradaImposible(TRutinaBrovel rutina, const TEstadoBrovel& e) {
    using R = TRutinaBrovel;
    // In the member table, Tp 0 is contouring and 3 is grazing fields; only these two practices
    // have input checks below.
    const bool perfilado = e.Tp == 0;
    const bool pastoreo = e.Tp == 3;
    switch (rutina) {
        case R::Fes:
            // No diameter is inspected here: under the grain-size curve option, a fault of this
            // routine is always put down to a non-positive diameter.
            if (e.OpcionSuelo == 0) return "un diámetro de la curva granulométrica no es positivo";
            // Written as !(x > 0) so that a NaN diameter is caught as well as zero and negatives;
            // the longitude check below does the same.
            if (e.OpcionSuelo == 1 && !(e.Dm > 0)) return "el diámetro medio no es positivo";
            break;
        case R::Ft:
            if (e.Dt < 0) return "la pendiente es negativa";
            if (!(e.Lt > 0)) return "la longitud de la ladera no es positiva";
            break;
        case R::Erosividad:
            // Options 0 and 1 are the two that read the hyetograph step Pth in the derivation
            // table.
            if (e.OpcionLluviaMedia <= 1 && e.Pth == 0) return "el paso temporal del hietograma es nulo";
            break;
        case R::Fp:
            if (e.Vp < 0 || e.Cp < 0) return "el volumen o el caudal pico del evento es negativo";
            break;
        // Both routines share these checks. They are tried in order and the first that matches is
        // the message, so contouring with a slope of -1 and Ce of 0 reports the slope.
        case R::Practicas:
        case R::Lct:
            if ((perfilado || pastoreo) && e.Dt < 0) return "la pendiente es negativa";
            if ((perfilado || pastoreo) && e.Dt == 0) return "la pendiente es nula";
            if (perfilado && e.Ce == 0) return "la cantidad de escorrentía de la tormenta extrema es nula";
            if (perfilado && e.Ce < 0) return "la cantidad de escorrentía de la tormenta extrema es negativa";
            if (pastoreo && e.Tfp == 0) return "el tiempo desde la perturbación del suelo es nulo";
            if (pastoreo && e.Irst == 0) return "el índice de rugosidad es nulo";
            break;
        case R::Scs:
            if (e.Hm && e.Rast == 0) return "la rugosidad del terreno es nula";
            break;
        default: break;
    }
    // Routines with no entry, and entries whose checks all pass, give an empty string, so
    // MotivoDeFalla falls back to the fault text.
    return {};
}

// What a computed member is, as a sentence names it.
std::string QueEs(std::string_view miembro) {
    // Built once. The keys view string literals, so they outlive every lookup.
    static const std::map<std::string_view, const char*> kNombres = {
        {"Dm", "el diámetro medio"},
        {"Fes", "el factor K"},
        {"Ft", "el factor LS"},
        {"Et", "la energía de la tormenta"},
        {"Mi30m", "la máxima intensidad de 30 minutos"},
        {"Fde", "el factor de energía EI"},
        {"Felle", "el factor R"},
        {"Tecr", "la tasa de erosión para condiciones de referencia"},
        {"Fp", "el factor X"},
        {"Pspcr", "la producción de sedimentos para condiciones de referencia"},
        {"Fcss", "el factor Cf"},
        {"Sups", "el subfactor PLU"},
        {"Scf", "el subfactor CC"},
        {"Fpsb", "el factor Pb"},
        {"Fpset", "el factor Pt"},
        {"Fpsed", "el factor Pg"},
        {"Fps", "el factor P"},
        {"Scs", "el subfactor SC"},
        {"Srs", "el subfactor SR"},
        {"Fcm", "el factor C"},
        {"Lct", "la longitud crítica"},
        {"TeE", "la tasa de erosión (A)"},
        {"PsE", "la producción de sedimentos (T)"},
    };
    const auto nombre = kNombres.find(miembro);
    // A member with no entry is named by its own identifier, such as "Lt".
    return nombre == kNombres.end() ? std::string(miembro) : nombre->second;
}

// What the result depends on that a person can change, where one input decides it.
std::string ConQue(std::string_view miembro, const TEstadoBrovel& e) {
    // Only the soil factor and the mean diameter depend on one chosen soil input. For any
    // OpcionSuelo other than 0 or 1 the texture wording is used.
    if (miembro != "Fes" && miembro != "Dm") return {};
    switch (e.OpcionSuelo) {
        case 0: return " con esta curva granulométrica";
        case 1: return " con este diámetro medio";
        default: return " con esta textura del suelo";
    }
}

// Why a number a routine wrote is out of its domain; empty when it is in it.
std::string FueraDeDominio(std::string_view miembro, const TMiembroBrovel& puntero, TDominio dominio,
                           const TEstadoBrovel& e) {
    // Only double members are domain-checked; a member of any other alternative of the variant is
    // never out of domain here.
    const auto real = std::get_if<double TEstadoBrovel::*>(&puntero);
    if (!real) return {};
    const double valor = e.**real;
    if (EnDominio(dominio, valor)) return {};
    const std::string que = QueEs(miembro);
    // Infinity and NaN are checked first and get their own wording; any other out-of-domain value
    // is worded as negative, followed by its value to four figures.
    if (!std::isfinite(valor))
        return "No se pudo calcular " + que + ": no resulta un número finito" + ConQue(miembro, e);
    // The grammatical gender follows the article: "la erosividad" gives "negativa", and "el factor
    // R" gives "negativo".
    const bool femenino = que.starts_with("la ");
    return "No se pudo calcular " + que + ": resulta " + (femenino ? "negativa" : "negativo") + ConQue(miembro, e) +
           " (" + FormatoGeneral(valor, 4) + ")";
}

}  // namespace

std::string MotivoDeFalla(TRutinaBrovel rutina, const TEstadoBrovel& e, const std::string& falla) {
    const std::string entrada = EntradaImposible(rutina, e);
    // For example, Ft with a slope length of 0 gives "No se pudo calcular el factor LS: la
    // longitud de la ladera no es positiva".
    return std::string("No se pudo calcular ") + QueCalcula(rutina) + ": " + (entrada.empty() ? falla : entrada);
}

const TFrescura::TViejo* TFrescura::Buscar(std::string_view miembro) const {
    for (const TViejo& viejo : viejos_)
        if (viejo.miembro == miembro) return &viejo;
    return nullptr;
}

TFrescura::TViejo* TFrescura::Buscar(std::string_view miembro) {
    // The non-const overload reuses the const search. The cast only gives back the mutability that
    // *this already has.
    return const_cast<TViejo*>(std::as_const(*this).Buscar(miembro));
}

std::string TFrescura::Motivo(std::string_view miembro) const {
    const TViejo* viejo = Buscar(miembro);
    return viejo ? viejo->motivo : std::string();
}

// An empty motivo removes each named member's entry; a reason overwrites an existing entry or
// appends a new one. Buscar runs before push_back, so a name is never listed twice, even if it
// repeats in miembros.
void TFrescura::Marcar(std::initializer_list<const char*> miembros, const std::optional<std::string>& motivo) {
    // Marking up to date where nothing is out of date changes nothing.
    if (!motivo && viejos_.empty()) return;
    for (const char* miembro : miembros) {
        TViejo* viejo = Buscar(miembro);
        if (!motivo) {
            // The index comes from the pointer's distance to data(). Each later name is looked up
            // again, so the shift caused by erasing does not matter.
            if (viejo) viejos_.erase(viejos_.begin() + (viejo - viejos_.data()));
        } else if (viejo) {
            viejo->motivo = *motivo;
        } else {
            viejos_.push_back({miembro, *motivo});
        }
    }
}

// The order of dependencias decides whose reason is returned when several are out of date.
std::optional<std::string> TFrescura::PrimerViejo(std::initializer_list<const char*> dependencias) const {
    if (viejos_.empty()) return std::nullopt;
    for (const char* miembro : dependencias)
        if (const TViejo* viejo = Buscar(miembro)) return viejo->motivo;
    return std::nullopt;
}

void TFrescura::Marcar(std::initializer_list<TMiembroBrovel> miembros, const std::optional<std::string>& motivo) {
    // Each member is named through NombreDe, which throws for a member with no row in the member
    // table.
    for (const TMiembroBrovel& miembro : miembros) Marcar({NombreDe(miembro)}, motivo);
}

std::optional<std::string> TFrescura::PrimerViejo(std::initializer_list<TMiembroBrovel> dependencias) const {
    if (viejos_.empty()) return std::nullopt;
    for (const TMiembroBrovel& miembro : dependencias)
        if (const TViejo* viejo = Buscar(NombreDe(miembro))) return viejo->motivo;
    return std::nullopt;
}

namespace {

// A derivation with the names of what it writes and reads, looked up once.
struct TDerivacionNombrada {
    // It points into the vector returned by DerivacionesBrovel, which is a function-local static
    // and so outlives this cache.
    const TDerivacionBrovel* derivacion;
    std::vector<const char*> escribe, lee;
    // It runs in parallel with escribe, one entry per written member, so Actualizar can index both
    // with the same i.
    std::vector<TDominio> dominios;  // of what it writes
};

// The derivations of each routine, in the table's order: the chain asks for one
// routine's at every step.
const std::vector<TDerivacionNombrada>& DerivacionesDe(TRutinaBrovel rutina) {
    // Built on first use, once for the program's life, from the static derivation table.
    static const auto kPorRutina = [] {
        std::map<TRutinaBrovel, std::vector<TDerivacionNombrada>> porRutina;
        for (const TDerivacionBrovel& d : DerivacionesBrovel()) {
            TDerivacionNombrada nombrada{&d, {}, {}, {}};
            for (const TMiembroBrovel& escrito : d.escribe) {
                nombrada.escribe.push_back(NombreDe(escrito));
                nombrada.dominios.push_back(DominioDe(NombreDe(escrito)));
            }
            for (const TMiembroBrovel& leido : d.lee) nombrada.lee.push_back(NombreDe(leido));
            // Appending in table order keeps a routine's derivations in the order they are listed.
            // A later derivation, such as Tecr after Felle, then reads marks that the earlier ones
            // have just set.
            porRutina[d.rutina].push_back(std::move(nombrada));
        }
        return porRutina;
    }();
    // A routine with no derivations gets this empty list, so Actualizar marks nothing for it.
    static const std::vector<TDerivacionNombrada> kNinguna;
    const auto derivaciones = kPorRutina.find(rutina);
    return derivaciones == kPorRutina.end() ? kNinguna : derivaciones->second;
}

}  // namespace

void TFrescura::Actualizar(TRutinaBrovel rutina, const TEstadoBrovel& e, const std::optional<std::string>& falla) {
    for (const TDerivacionNombrada& d : DerivacionesDe(rutina)) {
        // A derivation whose condition does not hold under the current options is skipped, and
        // what it writes keeps whatever mark it had.
        if (!d.derivacion->rige(e)) continue;
        // What it read being out of date is what stopped it: a fault on numbers
        // that are not the current data's says nothing of the current data.
        std::optional<std::string> motivo = falla;
        if (!viejos_.empty())
            for (const char* leido : d.lee)
                if (const TViejo* viejo = Buscar(leido)) {
                    // The first out-of-date member in the derivation's read order gives the
                    // reason, and it replaces the fault. For example, if Ft is marked, Tecr
                    // inherits Ft's reason even when Erosividad faulted.
                    motivo = viejo->motivo;
                    break;
                }
        for (size_t i = 0; i < d.escribe.size(); ++i) {
            // A number outside its physical domain is not current either, and
            // what is computed from it later reads it as out of date.
            std::optional<std::string> suyo = motivo;
            // The domain is checked only when nothing else marked the member. The Ft derivation
            // writes SenoPendiente, ExponenteLongitud and Ft, and each is checked against its own
            // domain.
            if (!suyo)
                if (std::string fuera = FueraDeDominio(d.escribe[i], d.derivacion->escribe[i], d.dominios[i], e);
                    !fuera.empty())
                    suyo = std::move(fuera);
            // An empty suyo clears the member's mark, so a member that was computed again from
            // current data is up to date once more.
            Marcar({d.escribe[i]}, suyo);
        }
    }
}

// Only names listed in orden are reported, in that order; an out-of-date member missing from orden
// is left out.
std::vector<std::string> TFrescura::Viejos(const std::vector<std::string>& orden) const {
    std::vector<std::string> viejos;
    for (const std::string& miembro : orden)
        if (!AlDia(miembro)) viejos.push_back(miembro);
    return viejos;
}

}  // namespace brovel

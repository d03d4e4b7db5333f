#include "model/URutinasZ.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace brovel {
namespace {

// A result as the record stores it; one beyond the doubles is an overflow.
double ADoble(Real x) {
    const double d = static_cast<double>(x);
    if (!std::isfinite(d)) throw ErrorAritmetico("desbordamiento");
    return d;
}

std::string MensajeHidrogramaExcesivo(int64_t ordenadas) {
    return "El hidrograma tendría " + std::to_string(ordenadas) + " ordenadas, más de las " +
           std::to_string(kMaxOrdenadasHidrograma) +
           " que admite el programa: revise el paso temporal y los datos de la cuenca";
}

}  // namespace

ErrorHidrogramaExcesivo::ErrorHidrogramaExcesivo(int64_t ordenadas)
    : std::runtime_error(MensajeHidrogramaExcesivo(ordenadas)), ordenadas_(ordenadas) {}

int32_t RedondearAlPar(Real x) {
    const Real piso = std::floor(Finito(x));
    const Real resto = x - piso;  // exact
    const bool arriba = resto > 0.5L || (resto == 0.5L && std::fmod(piso, 2) != 0);
    return Truncar(arriba ? piso + 1 : piso);
}

void ValoresIniciales(TEstadoZumbrel& e) {
    e.Ddpmrhls = 21.79;
    e.Dntepmrys = 1020;
    e.Ac = 70.26;
    e.Ai = 18;
    e.Ptsd = 30;
    e.Sall = 6;
    e.Nc = 85;
    e.Gh = 1;
    e.SerieParcial = true;
    e.UsoSuelo = 0;
    e.Aai = true;
    constexpr double kAlturas[] = {9.4, 22.6, 73.4, 13.2, 7.3, 6.0};
    for (int k = 1; k <= 6; ++k) e.AllParcial[k] = kAlturas[k - 1];
}

void CalcularTiempoConcentracion(TEstadoZumbrel& e) {
    // In hours, from the distance in km and the fall in m.
    const Real cociente = Dividir(0.89L * Potencia(e.Ddpmrhls, 3), e.Dntepmrys);
    e.Tcc = ADoble(Potencia(cociente, 0.385L));
}

void CalcularSerieLluvia(TEstadoZumbrel& e) {
    const int n = AcotarDatosSerie(e.Sall);
    if (e.SerieParcial) {
        e.LlAcumulada[1] = e.AllParcial[1];
        e.LlParcial[1] = e.AllParcial[1];
        for (int k = 2; k <= n; ++k) {
            e.LlAcumulada[k] = ADoble(Real(e.LlAcumulada[k - 1]) + e.AllParcial[k]);
            e.LlParcial[k] = e.AllParcial[k];
        }
    } else {
        e.LlParcial[1] = e.AllAcumulada[1];
        e.LlAcumulada[1] = e.AllAcumulada[1];
        for (int k = 2; k <= n; ++k) {
            e.LlParcial[k] = ADoble(Real(e.AllAcumulada[k]) - e.AllAcumulada[k - 1]);
            e.LlAcumulada[k] = e.AllAcumulada[k];
        }
    }
    const Real paso = Real(e.Ptsd) / 60;  // h
    for (int k = 1; k <= n; ++k) e.LlHietograma[k] = ADoble(Dividir(e.LlParcial[k], paso));
}

void CalcularRetencion(TEstadoZumbrel& e) {
    e.Rpm = ADoble(Dividir(25400, Real(e.Nc)) - 254);
    if (!e.Aai) e.Ai = ADoble(0.2L * e.Rpm);
}

void CalcularEscorrentia(TEstadoZumbrel& e) {
    const int n = AcotarDatosSerie(e.Sall);
    // What is left of the abstraction; each step without runoff takes its whole
    // accumulated height from it.
    Real resto = e.Ai;
    for (int k = 1; k <= n; ++k) {
        const Real p = e.LlAcumulada[k];
        if (p > resto) {
            const Real x = p - resto;
            e.Svaeua[k] = ADoble(Dividir(x * x, x + e.Rpm));
            resto = 0;
        } else {
            e.Svaeua[k] = 0;
            resto -= p;
        }
    }
    e.SvaeuaParcial[1] = e.Svaeua[1];
    for (int k = 2; k <= n; ++k) e.SvaeuaParcial[k] = ADoble(Real(e.Svaeua[k]) - e.Svaeua[k - 1]);
}

Real TiempoAlPico(const TEstadoZumbrel& e) { return 0.5L * e.Ptsd / 60 + 0.6L * e.Tcc; }

bool HidrogramaGrueso(const TEstadoZumbrel& e) { return Real(e.Ptsd) / 60 > kPasoFrenteAlPico * TiempoAlPico(e); }

Real PasoQueResuelveElPico(const TEstadoZumbrel& e) {
    return 60 * kPasoFrenteAlPico * 0.6L * e.Tcc / (1 - kPasoFrenteAlPico * 0.5L);
}

namespace {

// The unit hydrograph of the basin for one step: its ordinates u[1..nb] at the
// step times, in m³/s per mm of runoff, and the number of ordinates of the storm.
struct THidrogramaUnitario {
    std::vector<Real> u;  // u[0] unused
    int64_t nb = 0, cantidad = 0;
};

// The triangle of time to peak Tp = 0.5 Δt + 0.6 Tcc and base Tb = 2.67 Tp, taken
// at the end of each step and scaled so that its ordinates carry one millimetre
// over the basin: a unit hydrograph is the response to one unit of runoff. The
// triangle's own peak, 0.208 Ac / Tp, carries it only where the step is short
// against Tp; its ordinates at the step times would add more or less water than
// fell, so the scale is taken from their sum, and the shape alone matters here.
// Faults, and more than kMaxOrdenadasHidrograma ordinates, come before anything
// of the record is written.
THidrogramaUnitario HidrogramaUnitario(const TEstadoZumbrel& e) {
    THidrogramaUnitario h;
    const Real paso = Real(e.Ptsd) / 60;  // h
    const Real tp = TiempoAlPico(e);
    const Real tb = 2.67L * tp;
    // The last ordinate, at or past the end of the base, is 0.
    const Real pasosBase = std::max<Real>(std::ceil(Dividir(tb, paso)), 0);
    const Real total = pasosBase + AcotarDatosSerie(e.Sall) - 1;
    if (total > kMaxOrdenadasHidrograma)
        throw ErrorHidrogramaExcesivo(total < 9e18L ? static_cast<int64_t>(total) : INT64_MAX);
    h.nb = static_cast<int64_t>(pasosBase);
    h.cantidad = static_cast<int64_t>(total);
    h.u.assign(static_cast<size_t>(h.nb) + 1, 0);
    Real suma = 0;
    for (int64_t k = 1; k <= h.nb; ++k) {
        const Real t = k * paso;
        const Real u = t <= tp ? t / tp : (t < tb ? (tb - t) / (tb - tp) : 0);
        h.u[static_cast<size_t>(k)] = u;
        suma += u;
    }
    // Σ u·Δt·3600 s = 1000 Ac m³ per mm.
    const Real escala = Dividir(1000 * Real(e.Ac), suma * paso * 3600);
    for (Real& u : h.u) u = Finito(u * escala);
    return h;
}

// The volume, the peak and the volume per unit area of the ordinates.
void TotalesDelHidrograma(TEstadoZumbrel& e) {
    e.Vte = 0;
    e.Cp = 0;
    for (int64_t j = 1; j <= e.CantidadHe; ++j) {
        e.Vte = ADoble(Real(e.Vte) + Real(e.He[j]) * e.Ptsd * 60);
        if (e.He[j] > e.Cp) e.Cp = e.He[j];
    }
    e.Vtesp = ADoble(Dividir(Dividir(e.Vte, e.Ac), 1000));
}

}  // namespace

void CalcularHidrograma(TEstadoZumbrel& e) {
    const THidrogramaUnitario h = HidrogramaUnitario(e);
    const int64_t n = AcotarDatosSerie(e.Sall);
    if (e.He.size() < static_cast<size_t>(h.cantidad) + 1) e.He.resize(static_cast<size_t>(h.cantidad) + 1, 0.0);
    e.CantidadHe = static_cast<int32_t>(std::max<int64_t>(h.cantidad, 0));
    // Ordinate j gathers the runoff d_i of each step i whose response reaches it,
    // d_i · u[j − i + 1], in the order of the steps.
    for (int64_t j = 1; j <= h.cantidad; ++j) {
        Real suma = 0;
        const int64_t desde = std::max<int64_t>(1, j - h.nb + 1);
        const int64_t hasta = std::min(n, j);
        for (int64_t i = desde; i <= hasta; ++i)
            suma += Real(e.SvaeuaParcial[static_cast<size_t>(i)]) * h.u[static_cast<size_t>(j - i + 1)];
        e.He[static_cast<size_t>(j)] = ADoble(suma);
    }
    TotalesDelHidrograma(e);
}

void CalcularZumbrel(TEstadoZumbrel& e) {
    BloqueProtegido([&] { CalcularTiempoConcentracion(e); });
    BloqueProtegido([&] { CalcularSerieLluvia(e); });
    BloqueProtegido([&] {
        CalcularRetencion(e);
        CalcularEscorrentia(e);
    });
    BloqueProtegido([&] { CalcularHidrograma(e); });
}

}  // namespace brovel

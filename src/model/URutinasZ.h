// The numeric routines of the runoff model. Each reads its inputs from the state
// record and writes its results back into it in the order of the computation, so
// that an arithmetic fault part-way (ErrorAritmetico) leaves the earlier results new
// and the later ones as they were. Step counts beyond the series are brought within
// them.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "model/Aritmetica.h"
#include "model/EstadoZumbrel.h"

namespace brovel {

// The most ordinates a hydrograph may have; more is no real storm.
inline constexpr int32_t kMaxOrdenadasHidrograma = 100000;

// A hydrograph that would need more than kMaxOrdenadasHidrograma ordinates. It is
// not an arithmetic fault, so a guarded block lets it through to the user.
class ErrorHidrogramaExcesivo : public std::runtime_error {
public:
    explicit ErrorHidrogramaExcesivo(int64_t ordenadas);
    int64_t Ordenadas() const { return ordenadas_; }

private:
    int64_t ordenadas_;
};

// The nearest whole number, a half going to the even neighbour (2.5 gives 2, 3.5
// gives 4); a result beyond the 32-bit integers faults.
int32_t RedondearAlPar(Real x);

// The start-up values of the inputs; the results and the steps after the sixth are
// left as they are.
void ValoresIniciales(TEstadoZumbrel& e);

// Geometría: the time of concentration Tcc.
void CalcularTiempoConcentracion(TEstadoZumbrel& e);
// Forzantes: both forms of the series and the hyetograph.
void CalcularSerieLluvia(TEstadoZumbrel& e);
// Condicionantes: the retention (and the abstraction when it is not assigned), then
// the curve-number runoff of every step.
void CalcularRetencion(TEstadoZumbrel& e);
void CalcularEscorrentia(TEstadoZumbrel& e);
// Escorrentía: the hydrograph, the volume and the peak. Each step's runoff goes
// through the basin's unit hydrograph, a triangle taken at the step times and
// scaled to carry one millimetre, so the hydrograph's volume is the runoff that
// fell. Throws ErrorHidrogramaExcesivo, with the record untouched, when the
// hydrograph would exceed kMaxOrdenadasHidrograma ordinates.
void CalcularHidrograma(TEstadoZumbrel& e);

// The time to peak of the basin's unit hydrograph, 0.5 Δt + 0.6 Tcc, in hours.
Real TiempoAlPico(const TEstadoZumbrel& e);
// A step longer than this part of the time to peak draws the unit hydrograph with
// too few ordinates to show its peak; handbooks advise steps of 13 to 20 % of Tcc.
inline constexpr Real kPasoFrenteAlPico = 0.25L;
// Whether the step is long against the time to peak, Δt > 0.25 Tp.
bool HidrogramaGrueso(const TEstadoZumbrel& e);
// The longest step, in minutes, that is not: Δt ≤ 0.25 (0.5 Δt + 0.6 Tcc), that is
// Δt ≤ 0.15 Tcc / 0.875.
Real PasoQueResuelveElPico(const TEstadoZumbrel& e);

// The whole basin in the order of the tabs, each tab's routines in one guarded
// block, as the window's chain runs them once its inputs are in the record.
void CalcularZumbrel(TEstadoZumbrel& e);

}  // namespace brovel

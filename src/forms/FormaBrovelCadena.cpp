// The recalculation chain: each tab copies its inputs into the model, runs its
// routines in one guarded block and shows the results. The handlers read only the
// inputs of the options in force, and only the inputs shown, so hidden inputs keep
// their values in the model. A block that drops a fault leaves its results, and
// those computed later from them, out of date until a recalculation brings them
// back.
#include <algorithm>
#include <cmath>
#include <optional>

#include "fields/MensajesRango.h"
#include "forms/CamposBrovel.h"
#include "forms/FormaBrovel.h"
#include "model/URutinas.h"

namespace brovel {
namespace {

using E = TEstadoBrovel;

}  // namespace

// Runs the tab's routines in order inside one guarded block, then calls `resultados` so that the
// shown results are refreshed. Each routine that finishes is recorded as up to date with no
// reason. Only an ErrorAritmetico is caught. For example, with three routines where the second
// throws, `completadas` is 1, the reason is built for `rutinas[1]`, and routines 1 and 2 both
// receive it.
void TFormaBrovel::Bloque(TPestanaLadera pestana, const std::function<void()>& resultados) {
    const std::vector<TRutinaBrovel>& rutinas = RutinasDe(pestana);
    // The file's entries that could not be taken leave their members out of date,
    // before the routines read them and after they write them.
    MarcarAvisos();
    // Counts the routines that finished, and so is also the index of the one that threw.
    size_t completadas = 0;
    // Stays empty when every routine finishes, so the loop after the catch does not run.
    std::optional<std::string> falla;
    try {
        for (const TRutinaBrovel rutina : rutinas) {
            Calcular(rutina, Estado);
            frescura_.Actualizar(rutina, Estado, std::nullopt);
            ++completadas;
        }
    } catch (const ErrorAritmetico& error) {
        falla = MotivoDeFalla(rutinas[completadas], Estado, error.what());
    }
    // The routines the fault stopped keep their previous results.
    for (size_t i = completadas; i < rutinas.size(); ++i) frescura_.Actualizar(rutinas[i], Estado, falla);
    MarcarAvisos();
    resultados();
}

// Maps the address of each result field to the name of the model member it shows. Several fields
// show the same member: Fps is shown by euFdPdS, euFpsResultado and euFpsEResultado, and Felle by
// euFelleResultado and euFeleEResultado. The map is therefore keyed by field, not by member.
void TFormaBrovel::VincularResultados() {
    using D = TDatosLadera;
    // clang-format off
    const std::pair<TCantidad D::*, double E::*> kResultados[] = {
        {&D::euFesResultado, &E::Fes}, {&D::euFtResultado, &E::Ft}, {&D::euDMResultado, &E::Dm},
        {&D::euFdeResultado, &E::Fde}, {&D::euFelleResultado, &E::Felle}, {&D::euVeeResultado, &E::Vp},
        {&D::euCpeResultado, &E::Cp}, {&D::euFpResultado, &E::Fp}, {&D::euTecrResultado, &E::Tecr},
        {&D::euPspcrResultado, &E::Pspcr}, {&D::euCEResultado, &E::Ce},
        {&D::euFcss, &E::Fcss}, {&D::euSups, &E::Sups}, {&D::euScf, &E::Scf}, {&D::euFpsb, &E::Fpsb},
        {&D::euFpset, &E::Fpset}, {&D::euFpsed, &E::Fpsed}, {&D::euFdPdS, &E::Fps},
        {&D::euScsResultado, &E::Scs}, {&D::euSrsResultado, &E::Srs}, {&D::euFcmResultado, &E::Fcm},
        {&D::euLctResultado, &E::Lct}, {&D::euFpsResultado, &E::Fps},
        {&D::euFeleEResultado, &E::Felle}, {&D::euFpEResultado, &E::Fp}, {&D::euFesEResultado, &E::Fes},
        {&D::euFtEResultado, &E::Ft}, {&D::euFcmEResultado, &E::Fcm}, {&D::euSupsEResultado, &E::Sups},
        {&D::euScfEResultado, &E::Scf}, {&D::euScsEResultado, &E::Scs}, {&D::euSrsEResultado, &E::Srs},
        {&D::euShsEResultado, &E::Shs}, {&D::euFpsEResultado, &E::Fps}, {&D::euFpsbEResultado, &E::Fpsb},
        {&D::euFpsetEResultado, &E::Fpset}, {&D::euFpsedEResultado, &E::Fpsed}, {&D::euTeEResultado, &E::TeE},
        {&D::euPsEResultado, &E::PsE},
    };
    // clang-format on
    for (const auto& [campo, miembro] : kResultados) miembroDeCampo_[&(this->*campo)] = NombreDe(miembro);
}

// Each file warning marks every member it lists as out of date, with its own reason. A warning
// whose list is empty marks nothing.
void TFormaBrovel::MarcarAvisos() {
    for (const TAvisoDeArchivo& aviso : avisos_)
        for (const char* miembro : aviso.miembros) frescura_.Marcar({miembro}, aviso.motivo);
}

// Checks elements 1..n of a series, clamped by AcotarCantidad, against the range of the field's
// definition; index 0 is not read. Only the first element that is not finite or is out of range is
// reported. For example, with n = 3 and serie[2] not finite, the reason reads "«title» del punto
// 2: …" and serie[3] is not looked at.
void TFormaBrovel::RevisarSerie(const TCantidad& campo, const char* miembro, const double* serie, int n,
                                const char* que) {
    // A member already out of date keeps its earlier reason.
    if (!frescura_.AlDia(miembro)) return;
    const auto d = definiciones_.find(&campo);
    // A field with no definition has no range to check against.
    if (d == definiciones_.end()) return;
    const TDefinicionCampo& fila = *d->second;
    for (int k = 1; k <= AcotarCantidad(n); ++k) {
        const double v = serie[k];
        if (std::isfinite(v) && ProbarRango(v, fila.minimo, fila.maximo) == TESBBoundsValidationType::Ninguno) continue;
        frescura_.Marcar({miembro}, "«" + std::string(fila.titulo) + "» " + que + " " + std::to_string(k) + ": " +
                                        MensajeFueraDeRango(fila.minimo, fila.maximo));
        return;
    }
}

// Marks a non-finite result only while its member is still up to date, so an earlier, more
// specific reason is not replaced.
void TFormaBrovel::RevisarResultado(const char* miembro, double valor) {
    if (frescura_.AlDia(miembro) && !std::isfinite(valor))
        frescura_.Marcar({miembro}, "No se pudo calcular: el resultado no es un número finito");
}

void TFormaBrovel::MostrarResultado(const char* campo, bool visible) { Mostrar({campo}, visible); }

void TFormaBrovel::CalcularGeometria() {
    // Every Calcular handler returns at once while recalculation is suspended.
    if (RecalculoSuspendido) return;
    Copiar(euDt, &E::Dt);
    Copiar(euLt, &E::Lt);
}

void TFormaBrovel::CalcularSuelo() {
    // Runs before the suspension check, so the curve is verified even while recalculation is
    // suspended.
    VerificarCurva();
    if (RecalculoSuspendido) return;
    // Cleared on every run, so the missing-expression message appears at most once per
    // recalculation.
    mensajesSuelo_.clear();
    CalcularGeometria();
    TEstadoBrovel& e = Estado;
    // The model encodes the soil option as 0 for the curve, 1 for the mean diameter and 2 for
    // class and texture.
    if (OpcionSuelo() == TOpcionSuelo::Curva) {
        e.OpcionSuelo = 0;
        if (MarcarEntrada(euCpcg, &E::Cpcg)) e.Cpcg = CantidadDeCampo(euCpcg);
        // The curve's arrays hold only numbers within range: the editor does not
        // store one outside it, which then stands for its point.
        MarcarEntrada(euDg, &E::Dg);
        MarcarEntrada(euPp, &E::Pp);
        // The count is the model's Cpcg, so only points 1..Cpcg are checked.
        RevisarSerie(euDg, NombreDe(&E::Dg), e.Dg.data(), e.Cpcg, "del punto");
        RevisarSerie(euPp, NombreDe(&E::Pp), e.Pp.data(), e.Cpcg, "del punto");
    } else if (OpcionSuelo() == TOpcionSuelo::DiametroMedio) {
        e.OpcionSuelo = 1;
        Copiar(euDm, &E::Dm);
    } else if (OpcionSuelo() == TOpcionSuelo::ClaseYTextura) {
        e.OpcionSuelo = 2;
        // Adds 1 to the list index, so the model counts classes from 1 and the first entry stores
        // 1.
        e.Cspe = Lista(TListaBrovel::cbCspe).indice + 1;
        Copiar(euPl, &E::Pl);
        Copiar(euPlm, &E::Plm);
        Copiar(euPa, &E::Pa);
        Copiar(euPmo, &E::Pmo);
        e.Cspp = Lista(TListaBrovel::cbCspp).indice + 1;
    }
    e.Descongelamiento = Marcada(TCasilla::Descongelamiento);
    Copiar(euShs, &E::Shs);
    Copiar(euBvs, &E::Bvs);
    Copiar(euBrvs, &E::Brvs);

    Bloque(TPestanaLadera::Suelo, [&] {
        Escribir(euFesResultado, &E::Fes);
        Escribir(euFtResultado, &E::Ft);
        // The mean-diameter result is shown only under the curve option; under the other options
        // euDm is an input.
        MostrarResultado("euDMResultado", e.OpcionSuelo == 0);
        Escribir(euDMResultado, &E::Dm);
        // The message depends on Ft having just been computed, not on a value left over from an
        // earlier run.
        if (frescura_.AlDia(&E::Ft) && e.FaltaExpresionLS) mensajesSuelo_.emplace_back(kMensajeSinExpresionLS);
    });
}

// Recomputes the soil tab first, and the soil tab recomputes the geometry. Each tab therefore
// reruns the blocks of every tab before it, so its inputs come from the current state of the
// earlier tabs.
void TFormaBrovel::CalcularForzantes() {
    if (RecalculoSuspendido) return;
    CalcularSuelo();
    TEstadoBrovel& e = Estado;
    using LM = TOpcionLluviaMedia;
    if (OpcionLluviaMedia() == LM::HietogramaRepresentativo) {
        e.OpcionLluviaMedia = 0;
        Copiar(euPth, &E::Pth);
        // Counts taken from lists are clamped by AcotarCantidad, so the loops and checks stay
        // inside the arrays.
        e.Cph = AcotarCantidad(EnteroDeLista(Lista(TListaBrovel::cbCph)));
        Copiar(euCta, &E::Cta);
        MarcarEntrada(euCll, &E::Cll1);
        // The representative hyetograph uses only the first row of Cll1.
        RevisarSerie(euCll, NombreDe(&E::Cll1), e.Cll1[1].data(), e.Cph, "del paso");
    } else if (OpcionLluviaMedia() == LM::SerieDeHietogramas) {
        e.OpcionLluviaMedia = 1;
        // This option fills the same Pth member as the representative option, from a different
        // field.
        Copiar(euPths, &E::Pth);
        e.Ch = AcotarCantidad(EnteroDeLista(Lista(TListaBrovel::cbCh)));
        e.Cph2 = AcotarCantidad(EnteroDeLista(Lista(TListaBrovel::cbCph2)));
        Copiar(euCta, &E::Cta);
        MarcarEntrada(euCll1, &E::Cll1);
        // Checks each hyetograph from 1 to Ch over Cph2 steps; the label becomes, for example,
        // "del hietograma 2, paso 5".
        for (int h = 1; h <= AcotarCantidad(e.Ch); ++h)
            RevisarSerie(euCll1, NombreDe(&E::Cll1), e.Cll1[h].data(), e.Cph2,
                         ("del hietograma " + std::to_string(h) + ", paso").c_str());
    } else if (OpcionLluviaMedia() == LM::ParametrosDeEnergia) {
        e.OpcionLluviaMedia = 2;
        Copiar(euEt, &E::Et);
        Copiar(euMi30m, &E::Mi30m);
        Copiar(euCta, &E::Cta);
    } else if (OpcionLluviaMedia() == LM::Erosividad) {
        e.OpcionLluviaMedia = 3;
        // Under this option Felle is an input, and euFelleResultado shows the value that was
        // typed.
        Copiar(euFele, &E::Felle);
    }
    if (OpcionLluviaExtrema() == TOpcionLluviaExtrema::Hietograma) {
        e.OpcionLluviaExtrema = 0;
        Copiar(euPth2, &E::Pth2);
        MarcarEntrada(euCll2, &E::Cll2);
        e.Cph3 = AcotarCantidad(EnteroDeLista(Lista(TListaBrovel::cbCph3)));
        RevisarSerie(euCll2, NombreDe(&E::Cll2), e.Cll2.data(), e.Cph3, "del paso");
    } else {
        e.OpcionLluviaExtrema = 1;
        Copiar(euCe, &E::Ce);
    }
    if (OpcionEvento() == TOpcionEvento::Hietograma) {
        e.OpcionEvento = 0;
        Copiar(euPth3, &E::Pth3);
        MarcarEntrada(euCll3, &E::Cll3);
        e.Cph4 = AcotarCantidad(EnteroDeLista(Lista(TListaBrovel::cbCph4)));
        RevisarSerie(euCll3, NombreDe(&E::Cll3), e.Cll3.data(), e.Cph4, "del paso");
    } else {
        e.OpcionEvento = 1;
        Copiar(euVp, &E::Vp);
        Copiar(euCp, &E::Cp);
    }

    Bloque(TPestanaLadera::Forzantes, [&] {
        // Options 0 to 2 compute Fde; under the erosivity option Fde is neither shown nor written.
        const bool conEnergia = e.OpcionLluviaMedia <= 2;
        MostrarResultado("euFdeResultado", conEnergia);
        if (conEnergia) Escribir(euFdeResultado, &E::Fde);
        Escribir(euFelleResultado, &E::Felle);
        Escribir(euVeeResultado, &E::Vp);
        Escribir(euCpeResultado, &E::Cp);
        Escribir(euFpResultado, &E::Fp);
        Escribir(euTecrResultado, &E::Tecr);
        Escribir(euPspcrResultado, &E::Pspcr);
        // Ce is a result only for the extreme hyetograph; under the other option it is the input
        // copied from euCe.
        MostrarResultado("euCEResultado", e.OpcionLluviaExtrema == 0);
        Escribir(euCEResultado, &E::Ce);
    });
}

void TFormaBrovel::CalcularCondicionantes() {
    if (RecalculoSuspendido) return;
    CalcularForzantes();
    TEstadoBrovel& e = Estado;
    Copiar(euFatc, &E::Fatc);
    Copiar(euAmf, &E::Amf);
    e.Hl = Marcada(TCasilla::Labranza);
    if (e.Hl) {
        Copiar(euTtfo, &E::Ttfo);
        Copiar(euFapo, &E::Fapo);
    }
    e.Hm = Marcada(TCasilla::Mulching);
    if (e.Hm) {
        Copiar(euRacmr, &E::Racmr);
        Copiar(euPsrua, &E::Psrua);
        // A list with no selection (index -1) stores 0 rather than wrapping when narrowed to
        // uint8_t.
        e.Mde = static_cast<uint8_t>(std::max(Lista(TListaBrovel::cbMde).indice, 0));
    }
    if (Marcada(TCasilla::PracticasDeSoporte)) {
        e.Tp = static_cast<uint8_t>(std::max(Lista(TListaBrovel::cbTp).indice, 0));
        // Values 0 to 3 each copy the inputs of one practice; any other value copies none. When
        // the box is clear, Tp keeps its earlier value, and the blocks below still test it.
        switch (e.Tp) {
            case 0:
                Copiar(euPs, &E::Ps);
                Copiar(euAl, &E::Al);
                break;
            case 1: Copiar(euFps, &E::Fps); break;
            case 2:
                Copiar(euEet, &E::Eet);
                Copiar(euPt, &E::Pt);
                break;
            case 3:
                Copiar(euTfp, &E::Tfp);
                Copiar(euCtc, &E::Ctc);
                Copiar(euFliii, &E::Fliii);
                break;
            default: break;
        }
    }

    Bloque(TPestanaLadera::Condicionantes, [&] {
        if (e.Hl) Escribir(euFcss, &E::Fcss);
        Escribir(euSups, &E::Sups);
        Escribir(euScf, &E::Scf);
        if (e.Tp == 0) {
            Escribir(euFpsb, &E::Fpsb);
            Escribir(euFpset, &E::Fpset);
            Escribir(euFpsed, &E::Fpsed);
        }
        if (e.Tp == 1 || e.Tp == 2 || e.Tp == 4) Escribir(euFdPdS, &E::Fps);
    });
}

void TFormaBrovel::CalcularDisipacion() {
    if (RecalculoSuspendido) return;
    CalcularCondicionantes();
    TEstadoBrovel& e = Estado;
    Copiar(euRast, &E::Rast);
    // Copies these inputs only when their fields are shown, which depends on the chosen practice.
    if (Mostrado("euCmst")) Copiar(euCmst, &E::Cmst);
    if (Mostrado("euIrst")) Copiar(euIrst, &E::Irst);

    Bloque(TPestanaLadera::Disipacion, [&] {
        Escribir(euScsResultado, &E::Scs);
        Escribir(euSrsResultado, &E::Srs);
        Escribir(euFcmResultado, &E::Fcm);
        // The terrace length result is shown and written only for practice 0, and Fps only for
        // practices 0 and 3.
        MostrarResultado("euLctResultado", e.Tp == 0);
        if (e.Tp == 0) Escribir(euLctResultado, &E::Lct);
        MostrarResultado("euFpsResultado", e.Tp == 0 || e.Tp == 3);
        if (e.Tp == 0 || e.Tp == 3) Escribir(euFpsResultado, &E::Fps);
    });
}

// The erosion tab has no inputs of its own. After rerunning every earlier tab, it repeats their
// results from the same model members, next to its own TeE and PsE.
void TFormaBrovel::CalcularErosionPestana() {
    if (RecalculoSuspendido) return;
    CalcularDisipacion();
    TEstadoBrovel& e = Estado;
    Bloque(TPestanaLadera::Erosion, [&] {
        Escribir(euFeleEResultado, &E::Felle);
        Escribir(euFpEResultado, &E::Fp);
        Escribir(euFesEResultado, &E::Fes);
        Escribir(euFtEResultado, &E::Ft);
        Escribir(euFcmEResultado, &E::Fcm);
        Escribir(euSupsEResultado, &E::Sups);
        Escribir(euScfEResultado, &E::Scf);
        Escribir(euScsEResultado, &E::Scs);
        Escribir(euSrsEResultado, &E::Srs);
        Escribir(euShsEResultado, &E::Shs);
        Escribir(euFpsEResultado, &E::Fps);
        Escribir(euTeEResultado, &E::TeE);
        Escribir(euPsEResultado, &E::PsE);
        // The breakdown of Fps is shown only for practice 0, as on the conditioning tab.
        if (e.Tp == 0) {
            Escribir(euFpsbEResultado, &E::Fpsb);
            Escribir(euFpsetEResultado, &E::Fpset);
            Escribir(euFpsedEResultado, &E::Fpsed);
        }
    });
}

}  // namespace brovel

// The slope form around the model: what each option shows, the checks of the soil
// data with the status text, and the values a new project starts from. Every
// handler ends in the chain handler of its tab.
#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

#include "forms/CamposBrovel.h"
#include "forms/FormaBrovel.h"
#include "forms/ProyectoNuevo.h"

namespace brovel {

// Options.

void TFormaBrovel::rbCrrClick() {
    // The soil options split the fields into three groups, and each group is shown only under its
    // own option. Button1, which runs the curve check, is part of the curve group, so it is
    // visible only with the curve.
    Manejar([this] {
        const TOpcionSuelo opcion = OpcionSuelo();
        Mostrar({"euCpcg", "cbPcg", "euDg", "euPp", "Button1"}, opcion == TOpcionSuelo::Curva);
        Mostrar({"euDm"}, opcion == TOpcionSuelo::DiametroMedio);
        Mostrar({"cbCspe", "euPl", "euPlm", "euPa", "euPmo", "cbCspp"}, opcion == TOpcionSuelo::ClaseYTextura);
        SueloShow();
    });
}

void TFormaBrovel::rbHrClick() {
    Manejar([this] {
        using O = TOpcionLluviaMedia;
        const O opcion = OpcionLluviaMedia();
        // Of the four mean-rain options, only erosivity hides euCta, so the other three all show
        // it beside their own group. For example, the hietogram series shows euPths, cbCh, cbCph2,
        // pSh and euCta.
        Mostrar({"euPth", "cbCph", "pHr"}, opcion == O::HietogramaRepresentativo);
        Mostrar({"euCta"}, opcion != O::Erosividad);
        Mostrar({"euPths", "cbCh", "cbCph2", "pSh"}, opcion == O::SerieDeHietogramas);
        Mostrar({"euEt", "euMi30m"}, opcion == O::ParametrosDeEnergia);
        Mostrar({"euFele"}, opcion == O::Erosividad);
        tsForzantesShow();
    });
}

void TFormaBrovel::rbHdltClick() {
    Manejar([this] {
        // The two extreme-rain choices are complementary. A hietogram shows the storm fields and
        // the hand-over button, and any other option shows only euCe.
        const bool hietograma = OpcionLluviaExtrema() == TOpcionLluviaExtrema::Hietograma;
        Mostrar({"euPth2", "cbCph3", "pHt2", "btUsarZumbrel"}, hietograma);
        Mostrar({"euCe"}, !hietograma);
        tsForzantesShow();
    });
}

void TFormaBrovel::rbHdlt2Click() {
    Manejar([this] {
        // The event works the same way as the extreme rain: a hietogram shows its storm and
        // hand-over button, and otherwise the volume euVp and peak euCp are shown instead.
        const bool hietograma = OpcionEvento() == TOpcionEvento::Hietograma;
        Mostrar({"euPth3", "cbCph4", "pHt3", "btUsarZumbrel2"}, hietograma);
        Mostrar({"euVp", "euCp"}, !hietograma);
        tsForzantesShow();
    });
}

void TFormaBrovel::cbHlClick() {
    Manejar([this] {
        Mostrar({"euTtfo", "euFcss"}, Marcada(TCasilla::Labranza));
        CondicionantesShow();
    });
}

void TFormaBrovel::cbHmClick() {
    Manejar([this] {
        Mostrar({"euRacmr", "euPsrua", "cbMde"}, Marcada(TCasilla::Mulching));
        CondicionantesShow();
    });
}

void TFormaBrovel::cbHmgClick() {
    Manejar([this] {
        // This ends in cbTpChange rather than a tab chain, because the practice fields depend on
        // both the box and the list index. cbTpChange then runs the conditioning chain.
        Mostrar({"cbTp"}, Marcada(TCasilla::PracticasDeSoporte));
        cbTpChange();
    });
}

void TFormaBrovel::cbTpChange() {
    Manejar([this] {
        // Index 0 to 3 picks one practice group, and all four groups stay hidden while the box is
        // clear. For example, index 3 with the box set shows euTfp, euCtc, euFliii and euIrst and
        // hides euFdPdS.
        const int i = Lista(TListaBrovel::cbTp).indice;
        const bool hay = Marcada(TCasilla::PracticasDeSoporte);
        Mostrar({"euPs", "euAl", "euFpsb", "euFpset", "euFpsed", "euCmst", "euFpsbEResultado", "euFpsetEResultado",
                 "euFpsedEResultado"},
                i == 0 && hay);
        Mostrar({"euFps"}, i == 1 && hay);
        Mostrar({"euEet", "euPt"}, i == 2 && hay);
        Mostrar({"euTfp", "euCtc", "euFliii", "euIrst"}, i == 3 && hay);
        // euFdPdS shows for indices 1 and 2 with the box set, and whenever the box is clear,
        // whatever the index.
        Mostrar({"euFdPdS"}, ((i == 1 || i == 2) && hay) || !hay);
        // With the box clear, Tp becomes 4, past the list's indices 0 to 3. With the box set, this
        // handler leaves Tp alone.
        if (!hay) Estado.Tp = 4;
        CondicionantesShow();
    });
}

// Checks.

void TFormaBrovel::Button1Click() {
    Manejar([this] { VerificarCurva(); });
}

void TFormaBrovel::Pulsar(std::string_view boton) {
    // These buttons only hand the storm over to Zumbrel. They neither show its window nor take
    // results back, unlike btUsarZumbrelClick. Any other name throws invalid_argument.
    if (boton == "Button1")
        Button1Click();
    else if (boton == "btUsarZumbrel")
        EntregarAZumbrel(true);
    else if (boton == "btUsarZumbrel2")
        EntregarAZumbrel(false);
    else
        throw std::invalid_argument("botón desconocido: " + std::string(boton));
}

// Under any other option both flags keep their old values, but the status is still recomposed.
void TFormaBrovel::VerificarCurva() {
    if (OpcionSuelo() == TOpcionSuelo::Curva) {
        ErrorRango = false;
        FaltaVerificar = false;
        // Clearing FaltaVerificar here is what ends the pending-check message. The scan then
        // covers points 1 to n, with n bounded by AcotarCantidad.
        const int n = AcotarCantidad(Estado.Cpcg);
        for (int i = 2; i <= n; ++i) {
            // Diameters and passing percentages must not increase from one point to the next. For
            // example, Dg of 50, 20, 30 fails at i = 3, since 20 < 30, and the loop stops at that
            // first failure.
            if (Estado.Dg[i - 1] < Estado.Dg[i] || Estado.Pp[i - 1] < Estado.Pp[i]) {
                ErrorRango = true;
                break;
            }
        }
    }
    ActualizarEstado();
}

// The numbers compared are the fields' as they are at the moment of the check.
void TFormaBrovel::VerificarLimos() {
    if (OpcionSuelo() == TOpcionSuelo::ClaseYTextura) ErrorLimos = euPl.GetBaseValue() > euPlm.GetBaseValue();
    ActualizarEstado();
}

void TFormaBrovel::VerificarArena() {
    if (OpcionSuelo() == TOpcionSuelo::ClaseYTextura) ErrorArena = euPlm.GetBaseValue() < euPa.GetBaseValue();
    ActualizarEstado();
}

void TFormaBrovel::ActualizarEstado() {
    // Recalculation stays suspended unless every check passes, because only the empty-message
    // branch releases it.
    RecalculoSuspendido = true;
    const bool curva = OpcionSuelo() == TOpcionSuelo::Curva;
    const bool textura = OpcionSuelo() == TOpcionSuelo::ClaseYTextura;
    std::string_view mensaje;
    // The order sets priority: pending check, then non-decreasing curve, then sand, then silt.
    // Curve flags count only under the curve and texture flags only under texture, so flags left
    // over from the other option are never reported.
    if (curva && FaltaVerificar)
        mensaje = kMensajeFaltaVerificar;
    else if (curva && ErrorRango)
        mensaje = kMensajeNoDecreciente;
    else if (textura && ErrorArena)
        mensaje = kMensajeArena;
    else if (textura && ErrorLimos)
        mensaje = kMensajeLimos;

    if (mensaje.empty()) {
        mensaje = kMensajeOk;
        RecalculoSuspendido = false;
    } else {
        // Nothing is recalculated until the data are mended, so no result is current.
        const std::string motivo = std::string(kMotivoNoRecalculado) + std::string(mensaje);
        // Every computed member is marked out of date, with the reason prefix followed by the data
        // message.
        for (const std::string& miembro : Calculados()) frescura_.Marcar({miembro.c_str()}, motivo);
    }
    mensajeDatos_ = mensaje;
    ComponerEstado();
}

void TFormaBrovel::ComponerEstado() {
    std::string mensaje(mensajeDatos_);
    // The runoff values are stale; the model goes on with them.
    if (FaltaZumbrel) mensaje = kMensajeFaltaZumbrel;
    // The deeper checks run only when nothing above them has spoken. They run in order:
    // out-of-range input, out-of-range series, first warning, uncomputed result. The first
    // non-empty one becomes the message, prefixed with "ERROR: ".
    if (mensaje == kMensajeOk) {
        std::string fuera = EntradaFueraDeRango();
        if (fuera.empty()) fuera = SerieFueraDeRango();
        if (fuera.empty() && !avisos_.empty()) fuera = avisos_.front().motivo;
        if (fuera.empty()) fuera = ResultadoSinCalcular();
        if (!fuera.empty()) mensaje = "ERROR: " + fuera;
    }
    textoEstado_ = mensaje;
    // Any text other than the OK message counts as an error, including the pending-runoff one.
    estadoEnError_ = mensaje != kMensajeOk;
}

void TFormaBrovel::btUsarZumbrelClick() { UsarZumbrel(true); }
void TFormaBrovel::btUsarZumbrel2Click() { UsarZumbrel(false); }

// The hand-over copies the storm only when the slope model holds one; either way
// the runoff window computes, is shown, computes again as the person left it, and
// its results come back however it was closed. An error in its chain stops the
// exchange with nothing taken back.
void TFormaBrovel::UsarZumbrel(bool extrema) {
    Manejar([this, extrema] {
        if (!EntregarZumbrel(extrema)) return;
        interlocutor_.MostrarZumbrel();
        RecibirDeZumbrel(extrema);
    });
}

void TFormaBrovel::EntregarAZumbrel(bool extrema) {
    Manejar([this, extrema] { EntregarZumbrel(extrema); });
}

void TFormaBrovel::VolverDeZumbrel(bool extrema) {
    Manejar([this, extrema] { RecibirDeZumbrel(extrema); });
}

bool TFormaBrovel::EntregarZumbrel(bool extrema) {
    TEstadoBrovel& e = Estado;
    // The option value 0 decides whether a storm is sent. The step count is clamped to
    // 1..kMaxElementos, so a count of zero still sends one step.
    if (extrema ? e.OpcionLluviaExtrema == 0 : e.OpcionEvento == 0) {
        if (extrema)
            Zumbrel.RecibirTormenta(std::clamp(e.Cph3, 1, kMaxElementos), e.Cll2.data(), e.Pth2);
        else
            Zumbrel.RecibirTormenta(std::clamp(e.Cph4, 1, kMaxElementos), e.Cll3.data(), e.Pth3);
    }
    // This chain's result is what UsarZumbrel tests before showing the window.
    return Zumbrel.EscorrentiaShow();
}

void TFormaBrovel::RecibirDeZumbrel(bool extrema) {
    const TEstadoBrovel& e = Estado;
    // Whether a storm was sent is read before the chain runs again.
    const bool tormenta = extrema ? e.OpcionLluviaExtrema == 0 : e.OpcionEvento == 0;
    // If the chain fails, nothing is taken and FaltaZumbrel stays set, so the status keeps saying
    // the runoff is pending.
    if (!Zumbrel.EscorrentiaShow()) return;
    if (tormenta) TomarDeZumbrel(extrema);
    // This is cleared even when no storm was taken, since the option was not a hietogram.
    FaltaZumbrel = false;
    tsForzantesShow();
    ActualizarEstado();
}

// What comes back is as current as the storm handed over and the runoff computed
// from it; the values stay in the model and in the project as taken.
void TFormaBrovel::TomarDeZumbrel(bool extrema) {
    TEstadoBrovel& e = Estado;
    // The storm's own stale mark wins, and Zumbrel's result marks are consulted only when the
    // storm is current. For example, a stale Pth2 gives Ce that reason even if Vtesp is current. A
    // nullopt marks the taken values current.
    std::optional<std::string> motivo = extrema ? frescura_.PrimerViejo({&TEstadoBrovel::Pth2, &TEstadoBrovel::Cll2})
                                                : frescura_.PrimerViejo({&TEstadoBrovel::Pth3, &TEstadoBrovel::Cll3});
    if (extrema) {
        // The extreme rain takes only the runoff Vtesp into Ce, while the event takes Vte and Cp
        // into Vp and Cp.
        e.Ce = Zumbrel.Estado.Vtesp;
        if (!motivo) motivo = MotivoDeZumbrel({&TEstadoZumbrel::Vtesp});
        frescura_.Marcar({&TEstadoBrovel::Ce}, motivo);
        tomadoExtrema_ = true;
    } else {
        e.Vp = Zumbrel.Estado.Vte;
        e.Cp = Zumbrel.Estado.Cp;
        if (!motivo) motivo = MotivoDeZumbrel({&TEstadoZumbrel::Vte, &TEstadoZumbrel::Cp});
        frescura_.Marcar({&TEstadoBrovel::Vp, &TEstadoBrovel::Cp}, motivo);
        tomadoEvento_ = true;
    }
}

std::optional<std::string> TFormaBrovel::MotivoDeZumbrel(std::initializer_list<TMiembroZumbrel> miembros) const {
    // The first member with a non-empty reason wins, prefixed with "Zumbrel: ". If no member has
    // one, the result is nullopt, which counts as current.
    for (const TMiembroZumbrel& miembro : miembros)
        if (const std::string m = Zumbrel.MotivoDe(NombreDe(miembro)); !m.empty()) return "Zumbrel: " + m;
    return std::nullopt;
}

void TFormaBrovel::CambioHietograma() {
    // The flag stays set until RecibirDeZumbrel succeeds, and ComponerEstado puts it ahead of the
    // data message.
    FaltaZumbrel = true;
    ActualizarEstado();
    tsForzantesShow();
}

// A new project.

void TFormaBrovel::PonerPorDefecto(std::initializer_list<const char*> campos) {
    // Each named field gets the default from its own CampoBrovel row, looked up by the same name.
    for (const char* nombre : campos) Campo(nombre).SetBaseValue(CampoBrovel(nombre).porDefecto);
}

void TFormaBrovel::ValoresPorDefecto() {
    Manejar([this] {
        using L = TListaBrovel;
        TEstadoBrovel& e = Estado;
        PonerPorDefecto({"euDt", "euLt"});

        // The curve option is chosen first, so the soil handlers that follow run with the curve's
        // fields in effect.
        ElegirOpcion(TGrupoOpciones::Suelo, static_cast<int>(TOpcionSuelo::Curva));
        PonerPorDefecto({"euCpcg"});
        // The tables are 1-based, while the default arrays start at 0. Point i therefore takes
        // element i−1, and only as many points as the arrays hold are written.
        for (size_t i = 1; i <= std::size(kDiametrosCurvaNueva); ++i) {
            e.Dg[i] = kDiametrosCurvaNueva[i - 1];
            e.Pp[i] = kPasantesCurvaNueva[i - 1];
        }
        // VerificarCurva is not run for the new curve, so both of its flags are cleared here by
        // hand.
        ErrorRango = false;
        FaltaVerificar = false;
        euCpcg.OnChange();

        PonerPorDefecto({"euDm"});
        SetIndice(L::cbCspe, 1);
        PonerPorDefecto({"euPl", "euPlm", "euPa", "euPmo"});
        SetIndice(L::cbCspp, 1);
        ErrorLimos = false;
        ErrorArena = false;

        Marcar(TCasilla::Descongelamiento, false);
        PonerPorDefecto({"euShs", "euBvs", "euBrvs"});

        ElegirOpcion(TGrupoOpciones::LluviaMedia, static_cast<int>(TOpcionLluviaMedia::HietogramaRepresentativo));
        PonerPorDefecto({"euPth"});
        // The count list is chosen by the text of the table's size, and its handler runs before
        // the heights are written into the first hietogram row.
        ElegirPorTexto(L::cbCph, std::to_string(std::size(kHietogramaRepresentativoNuevo)));
        EjecutarManejadorDeLista(L::cbCph);
        for (size_t k = 1; k <= std::size(kHietogramaRepresentativoNuevo); ++k)
            e.Cll1[1][k] = kHietogramaRepresentativoNuevo[k - 1];
        PonerPorDefecto({"euCta"});
        EjecutarManejadorDeLista(L::cbPhn);

        PonerPorDefecto({"euPths"});
        ElegirPorTexto(L::cbCh, std::to_string(kHietogramasSerieNueva));
        EjecutarManejadorDeLista(L::cbCh);
        ElegirPorTexto(L::cbCph2, std::to_string(std::size(kSegundoHietogramaNuevo)));
        EjecutarManejadorDeLista(L::cbCph2);
        for (size_t k = 1; k <= std::size(kSegundoHietogramaNuevo); ++k) e.Cll1[2][k] = kSegundoHietogramaNuevo[k - 1];
        PonerPorDefecto({"euCta"});
        EjecutarManejadorDeLista(L::cbHn);

        PonerPorDefecto({"euEt", "euMi30m", "euCta", "euFele"});

        const std::string pasosTormenta = std::to_string(std::size(kTormentaNueva));
        // The extreme rain starts under the runoff option, yet its storm is filled in as well, so
        // it is ready if the option is switched.
        ElegirOpcion(TGrupoOpciones::LluviaExtrema, static_cast<int>(TOpcionLluviaExtrema::Escorrentia));
        PonerPorDefecto({"euPth2"});
        ElegirPorTexto(L::cbCph3, pasosTormenta);
        EjecutarManejadorDeLista(L::cbCph3);
        // Cll2 and, below, Cll3 get the same default storm, with pasosTormenta setting both
        // counts.
        for (size_t k = 1; k <= std::size(kTormentaNueva); ++k) e.Cll2[k] = kTormentaNueva[k - 1];
        EjecutarManejadorDeLista(L::cbPhn3);
        PonerPorDefecto({"euCe"});

        ElegirOpcion(TGrupoOpciones::Evento, static_cast<int>(TOpcionEvento::Hietograma));
        PonerPorDefecto({"euPth3"});
        ElegirPorTexto(L::cbCph4, pasosTormenta);
        for (size_t k = 1; k <= std::size(kTormentaNueva); ++k) e.Cll3[k] = kTormentaNueva[k - 1];
        EjecutarManejadorDeLista(L::cbCph4);
        EjecutarManejadorDeLista(L::cbPhn4);

        // The event's volume and peak stay in the model until the runoff module
        // supplies its own.
        ElegirOpcion(TGrupoOpciones::Evento, static_cast<int>(TOpcionEvento::Parametros));
        PonerPorDefecto({"euVp", "euCp"});
        ElegirOpcion(TGrupoOpciones::Evento, static_cast<int>(TOpcionEvento::Hietograma));

        PonerPorDefecto({"euFatc", "euAmf"});
        // Each box is set before its fields get their defaults.
        Marcar(TCasilla::Labranza, true);
        PonerPorDefecto({"euTtfo", "euFapo"});
        Marcar(TCasilla::Mulching, true);
        PonerPorDefecto({"euRacmr", "euPsrua"});
        SetIndice(L::cbMde, 0);
        Marcar(TCasilla::PracticasDeSoporte, true);
        // Index 0 selects the first practice group, and cbTpChange then sets the visibility from
        // that index and the box.
        SetIndice(L::cbTp, 0);
        cbTpChange();

        // Every practice field gets its default, whether or not its group is shown.
        PonerPorDefecto(
            {"euPs", "euAl", "euFps", "euEet", "euPt", "euTfp", "euCtc", "euFliii", "euRast", "euCmst", "euIrst"});

        // The pending-runoff flag is cleared last, so the new project's status comes only from the
        // data flags reset above.
        FaltaZumbrel = false;
        ActualizarEstado();
    });
}

}  // namespace brovel

// The project file of the slope form: New, Open, Save and Save as, and the one
// walk over the file's entries that both reads and writes them, so that every key
// is written down once, in the file's order.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <type_traits>
#include <variant>
#include <string>
#include <utility>
#include <vector>

#include "docs/ArchivoIni.h"
#include "docs/Codificacion.h"
#include "fields/Numeros.h"
#include "forms/ClavesProyecto.h"
#include "forms/CamposBrovel.h"
#include "forms/FormaBrovel.h"
#include "forms/ReconocerProyecto.h"

namespace brovel {

namespace {

// The sections of the runoff window's data inside a project.
const std::string kPrefijoZumbrel = "Zumbrel_";

// The file's name without its folder, and without its last extension.
std::string NombreDeArchivo(const std::string& ruta) {
    const size_t barra = ruta.find_last_of('/');
    return barra == std::string::npos ? ruta : ruta.substr(barra + 1);
}

std::string SinExtension(const std::string& nombre) {
    const size_t punto = nombre.find_last_of('.');
    return punto == std::string::npos ? nombre : nombre.substr(0, punto);
}

std::string Minusculas(std::string_view texto) {
    std::string r(texto);
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

std::string NoSeAbrio(const std::string& ruta, const std::string& razon) {
    return "No se pudo abrir \"" + ruta + "\": " + razon;
}

// The members an option group or a list decides, which a choice the file could
// not give leaves out of date.
std::vector<const char*> MiembrosDeOpcion(TGrupoOpciones grupo) {
    using E = TEstadoBrovel;
    switch (grupo) {
        case TGrupoOpciones::Suelo: return {NombreDe(&E::Fes), NombreDe(&E::Dm)};
        case TGrupoOpciones::LluviaMedia: return {NombreDe(&E::Fde), NombreDe(&E::Felle)};
        case TGrupoOpciones::LluviaExtrema: return {NombreDe(&E::Ce)};
        case TGrupoOpciones::Evento: return {NombreDe(&E::Vp), NombreDe(&E::Cp)};
    }
    return {};
}

std::vector<const char*> MiembrosDeLista(TListaBrovel lista) {
    using E = TEstadoBrovel;
    using L = TListaBrovel;
    switch (lista) {
        case L::cbCspe: return {NombreDe(&E::Cspe)};
        case L::cbCspp: return {NombreDe(&E::Cspp)};
        case L::cbMde: return {NombreDe(&E::Mde)};
        case L::cbTp:
            return {NombreDe(&E::Fps), NombreDe(&E::Fpsb), NombreDe(&E::Fpset), NombreDe(&E::Fpsed), NombreDe(&E::Lct)};
        case L::cbCph: return {NombreDe(&E::Cph)};
        case L::cbCh: return {NombreDe(&E::Ch)};
        case L::cbCph2: return {NombreDe(&E::Cph2)};
        case L::cbCph3: return {NombreDe(&E::Cph3)};
        case L::cbCph4: return {NombreDe(&E::Cph4)};
        default: return {};
    }
}

}  // namespace

// Reads the entries into the form, or writes them from it. Reading goes the way
// of the user's edits: options and check boxes run their handlers, fields their
// change handlers, so every tab recomputes as during editing. Lists and step
// counts are set without running handlers; arrays go straight into the model.
class TRecorridoProyecto {
public:
    TRecorridoProyecto(TFormaBrovel& forma, TArchivoIni& ini, bool leyendo)
        : forma_(forma), ini_(ini), leyendo_(leyendo) {}

    bool Leyendo() const { return leyendo_; }
    void Seccion(const char* seccion) { seccion_ = seccion; }

    // The field's entry; one the file lacks reads as the table says, or leaves the
    // field as it is, and so does one that is no number, which is said.
    void Campo(TCantidad TFormaBrovel::*miembro) {
        const TClaveProyecto& fila = Fila(miembro);
        TCantidad& campo = forma_.*miembro;
        if (!leyendo_) {
            if (!Retenida(fila.clave)) EscribirReal(fila.clave, static_cast<double>(campo.GetBaseValue()));
            return;
        }
        const TEntradaLeida leida = Leer(fila.clave);
        const double ausente = std::isnan(fila.ausente) ? static_cast<double>(campo.GetBaseValue()) : fila.ausente;
        campo.SetBaseValue(leida.valor.value_or(ausente));
        if (leida.Ilegible())
            Avisar(fila.clave, *leida.texto, "no es un número", campo.Text(), NombreDeCampo(campo), {});
    }

    // The option chosen in `grupo`, 1 for the first button; 0 when the file names
    // none of them. One the group lacks is said, and reads as an absent entry.
    int Opcion(TGrupoOpciones grupo) {
        const TClaveProyecto& fila = Fila(grupo);
        const char* clave = fila.clave;
        const int n = static_cast<int>(BotonesDe(grupo).size());
        if (leyendo_) {
            const int ausente = static_cast<int>(fila.ausente);
            int opcion = Indice(clave, ausente, 1, n, "no es una de las opciones", ControlDeOpcion(grupo),
                                MiembrosDeOpcion(grupo));
            if (opcion < 1 || opcion > n) return 0;
            forma_.ElegirOpcion(grupo, opcion - 1);
            return opcion;
        }
        const int opcion = forma_.Opcion(grupo) + 1;
        if (!Retenida(clave)) ini_.EscribirEntero(seccion_, clave, opcion);
        return opcion;
    }

    // The entry chosen in a list, from 0. An index the list does not have is
    // said, and reads as the entry's default, so the list always shows a choice.
    int Lista(TListaBrovel lista) {
        const char* clave = Fila(lista).clave;
        const int porDefecto = static_cast<int>(Fila(lista).ausente);
        if (leyendo_) {
            const int n = static_cast<int>(forma_.Lista(lista).items.size());
            forma_.SetIndice(lista, Indice(clave, porDefecto, 0, n - 1, "no es una de las entradas de la lista",
                                           NombreDe(lista), MiembrosDeLista(lista)));
        } else if (!Retenida(clave)) {
            ini_.EscribirEntero(seccion_, clave, forma_.Lista(lista).indice);
        }
        return forma_.Lista(lista).indice;
    }

    // A count of steps or hyetographs, 1..20: one outside is said, and reads as
    // the entry's default, so that nothing is read or written past the arrays.
    int Cantidad(TListaBrovel selector) {
        const char* clave = Fila(selector).clave;
        const int porDefecto = static_cast<int>(Fila(selector).ausente);
        if (leyendo_) {
            const int cantidad = Indice(clave, porDefecto, 1, kMaxElementos, "no es una cantidad entre 1 y 20",
                                        NombreDe(selector), MiembrosDeLista(selector));
            forma_.SetIndice(selector, cantidad - 1);
            return cantidad;
        }
        const int cantidad = AcotarCantidad(forma_.Lista(selector).indice + 1);
        if (!Retenida(clave)) ini_.EscribirEntero(seccion_, clave, cantidad);
        return cantidad;
    }

    // What the file writes for an entry, and the number that text gives.
    struct TEntradaLeida {
        std::optional<std::string> texto;
        std::optional<double> valor;
        bool Ilegible() const { return texto && !valor; }
    };
    // A lone decimal comma reads as it does typed into a field ("15,5" is 15.5).
    TEntradaLeida Leer(const std::string& clave) const {
        TEntradaLeida leida{ini_.Texto(seccion_, clave), std::nullopt};
        if (!leida.texto) return leida;
        leida.valor = LeerRealIni(*leida.texto);
        std::string texto = *leida.texto;
        if (!leida.valor && std::count(texto.begin(), texto.end(), ',') == 1 && texto.find('.') == std::string::npos) {
            std::replace(texto.begin(), texto.end(), ',', '.');
            leida.valor = LeerRealIni(texto);
        }
        if (leida.valor) leida.valor = static_cast<double>(SinSubnormales(*leida.valor));
        return leida;
    }

    // A whole number from `minimo` to `maximo`; anything else is said and gives `ausente`.
    int Indice(const char* clave, int ausente, int minimo, int maximo, const char* problema, std::string control,
               std::vector<const char*> miembros) {
        const TEntradaLeida leida = Leer(clave);
        if (!leida.texto) return ausente;
        const double v = leida.valor.value_or(std::nan(""));
        if (v == std::floor(v) && v >= minimo && v <= maximo) return static_cast<int>(v);
        Avisar(clave, *leida.texto, problema, std::to_string(ausente), std::move(control), std::move(miembros));
        return ausente;
    }

    void Avisar(const std::string& clave, const std::string& texto, const std::string& problema,
                const std::string& tomado, std::string control, std::vector<const char*> miembros) {
        const std::string entrada = std::string(seccion_) + "." + clave;
        avisos_.push_back({entrada,
                           "«" + entrada + "=" + TextoMostrable(texto) + "» " + problema + ": se toma " + tomado +
                               " hasta que se cambie",
                           std::move(control), std::move(miembros)});
    }
    // Saving keeps the file's line of an entry that could not be taken, until the
    // person sets its control.
    bool Retenida(const std::string& clave) const {
        if (forma_.avisos_.empty()) return false;
        const std::string entrada = Minusculas(std::string(seccion_) + "." + clave);
        for (const TAvisoDeArchivo& aviso : forma_.avisos_)
            if (Minusculas(aviso.clave) == entrada) return true;
        return false;
    }
    std::vector<TAvisoDeArchivo>& Avisos() { return avisos_; }

    std::string NombreDeCampo(const TCantidad& campo) const {
        const auto d = forma_.definiciones_.find(&campo);
        return d == forma_.definiciones_.end() ? std::string() : std::string(d->second->nombre);
    }

    bool Casilla(TCasilla casilla) {
        const TClaveProyecto& fila = Fila(casilla);
        if (leyendo_)
            forma_.Marcar(casilla, ini_.LeerBooleano(seccion_, fila.clave, fila.ausente != 0));
        else
            ini_.EscribirBooleano(seccion_, fila.clave, forma_.Marcada(casilla));
        return forma_.Marcada(casilla);
    }

    // Values taken from elsewhere, written only once taken; reading finds whether
    // the file holds them.
    void Tomado(bool& tomado, std::initializer_list<double TEstadoBrovel::*> miembros) {
        TEstadoBrovel& e = forma_.Estado;
        if (leyendo_) {
            tomado = true;
            for (const auto miembro : miembros) tomado = tomado && ini_.Tiene(seccion_, Fila(miembro).clave);
            for (const auto miembro : miembros)
                if (tomado)
                    e.*miembro =
                        static_cast<double>(SinSubnormales(ini_.LeerReal(seccion_, Fila(miembro).clave, e.*miembro)));
        } else if (tomado) {
            for (const auto miembro : miembros) EscribirReal(Fila(miembro).clave, e.*miembro);
        }
    }

    // Element k of an array under its key's prefix followed by the position.
    // `control` is the editor's field, whose setting by the person ends what is said
    // of an element that is no number.
    void Elemento(const TMiembroBrovel& miembro, int k, double& valor, const char* control) {
        const TClaveProyecto& fila = Fila(miembro);
        Valor(Prefijo(fila) + std::to_string(k), valor, fila.ausente, control, NombreDe(miembro));
    }

    // An element of a series; one that is no number is said, and reads as absent.
    void Valor(const std::string& clave, double& valor, double porDefecto, const char* control = "",
               const char* miembro = nullptr) {
        if (!leyendo_) {
            if (!Retenida(clave)) EscribirReal(clave, valor);
            return;
        }
        const TEntradaLeida leida = Leer(clave);
        valor = leida.valor.value_or(porDefecto);
        if (leida.Ilegible())
            Avisar(clave, *leida.texto, "no es un número", RealComoTextoIni(porDefecto), control,
                   miembro ? std::vector<const char*>{miembro} : std::vector<const char*>{});
    }

    // A number that is not finite is not written; its entry is remembered, as
    // "Seccion.Clave".
    void EscribirReal(const std::string& clave, double valor) {
        if (!ini_.EscribirReal(seccion_, clave, valor)) noGuardados_.push_back(std::string(seccion_) + "." + clave);
    }
    const std::vector<std::string>& NoGuardados() const { return noGuardados_; }

    // Entries 1..n of an array of `miembro`, edited in the field `control`.
    void Serie(const TMiembroBrovel& miembro, TSerie& serie, int n, const char* control) {
        for (int k = 1; k <= AcotarCantidad(n); ++k) Elemento(miembro, k, serie[k], control);
    }

    const TClaveProyecto& Fila(const TDestinoClave& destino) const { return ClaveDe(seccion_, destino); }
    // The key up to its first position.
    static std::string Prefijo(const TClaveProyecto& fila) {
        const std::string_view clave = fila.clave;
        return std::string(clave.substr(0, clave.find('#')));
    }

    TArchivoIni& Ini() { return ini_; }
    const char* SeccionActual() const { return seccion_; }

private:
    TFormaBrovel& forma_;
    TArchivoIni& ini_;
    bool leyendo_;
    const char* seccion_ = "";
    std::vector<std::string> noGuardados_;
    std::vector<TAvisoDeArchivo> avisos_;
};

void TFormaBrovel::RecorrerProyecto(TRecorridoProyecto& p) {
    using F = TFormaBrovel;
    using E = TEstadoBrovel;
    using L = TListaBrovel;
    TEstadoBrovel& e = Estado;
    if (p.Leyendo()) tomadoExtrema_ = tomadoEvento_ = false;
    // After reading a count, its list of steps starts again at the first.
    const auto llenar = [&](L lista, int n) {
        if (p.Leyendo()) ListaMutable(lista).LlenarConNumeros(n);
    };
    // The entry of an array that its editor will show is rounded as soon as it is
    // read, as the editor's fields round it (and a typed number) once shown; so
    // every result of the project is computed from the numbers it is saved with,
    // and a project opened, saved and opened again computes the same.
    const auto redondear = [&](TEditorSerie& editor) {
        if (p.Leyendo()) editor.RedondearElegido();
    };

    p.Seccion("Geometria");
    p.Campo(&F::euDt);
    p.Campo(&F::euLt);

    p.Seccion("Suelo");
    switch (p.Opcion(TGrupoOpciones::Suelo)) {
        case 1: {
            if (p.Leyendo()) {
                // A curve of more points than the model holds, or of a count that
                // is no whole number, is said and read as the entry's default.
                const TClaveProyecto& puntos = p.Fila(&F::euCpcg);
                euCpcg.SetBaseValue(p.Indice(puntos.clave, static_cast<int>(puntos.ausente), 0, kMaxElementos,
                                             "no es una cantidad de puntos entre 0 y 20", "euCpcg", {}));
            } else {
                p.Campo(&F::euCpcg);
            }
            const int n = CantidadDeCampo(euCpcg);
            for (int i = 1; i <= n; ++i) {
                p.Elemento(&E::Dg, i, e.Dg[i], "euDg");
                p.Elemento(&E::Pp, i, e.Pp[i], "euPp");
            }
            redondear(*curva_);
            break;
        }
        case 2: p.Campo(&F::euDm); break;
        case 3:
            p.Lista(L::cbCspe);
            p.Campo(&F::euPl);
            p.Campo(&F::euPlm);
            p.Campo(&F::euPa);
            p.Campo(&F::euPmo);
            p.Lista(L::cbCspp);
            break;
    }
    p.Campo(&F::euShs);
    p.Casilla(TCasilla::Descongelamiento);
    p.Campo(&F::euBvs);
    p.Campo(&F::euBrvs);

    p.Seccion("Forzantes");
    switch (p.Opcion(TGrupoOpciones::LluviaMedia)) {
        case 1: {
            p.Campo(&F::euPth);
            const int pasos = p.Cantidad(L::cbCph);
            p.Campo(&F::euCta);
            p.Serie(&E::Cll1, e.Cll1[1], pasos, "euCll");
            llenar(L::cbPhn, pasos);
            redondear(*representativo_);
            break;
        }
        case 2: {
            p.Campo(&F::euPths);
            const int hietogramas = p.Cantidad(L::cbCh);
            const int pasos = p.Cantidad(L::cbCph2);
            p.Campo(&F::euCta);
            llenar(L::cbHn, hietogramas);
            SerieDeHietogramas(p, hietogramas, pasos);
            llenar(L::cbPhn2, pasos);
            redondear(*serie_);
            break;
        }
        case 3:
            p.Campo(&F::euEt);
            p.Campo(&F::euMi30m);
            p.Campo(&F::euCta);
            break;
        case 4: p.Campo(&F::euFele); break;
    }
    switch (p.Opcion(TGrupoOpciones::LluviaExtrema)) {
        case 1: {
            p.Campo(&F::euPth2);
            const int pasos = p.Cantidad(L::cbCph3);
            p.Serie(&E::Cll2, e.Cll2, pasos, "euCll2");
            llenar(L::cbPhn3, pasos);
            redondear(*tormenta_);
            break;
        }
        case 2: p.Campo(&F::euCe); break;
    }
    // The runoff taken from the runoff window, kept for the option that takes it.
    if (Opcion(TGrupoOpciones::LluviaExtrema) == 0) p.Tomado(tomadoExtrema_, {&E::Ce});
    switch (p.Opcion(TGrupoOpciones::Evento)) {
        case 1: {
            p.Campo(&F::euPth3);
            const int pasos = p.Cantidad(L::cbCph4);
            p.Serie(&E::Cll3, e.Cll3, pasos, "euCll3");
            llenar(L::cbPhn4, pasos);
            redondear(*evento_);
            break;
        }
        case 2:
            p.Campo(&F::euVp);
            p.Campo(&F::euCp);
            break;
    }
    if (Opcion(TGrupoOpciones::Evento) == 0) p.Tomado(tomadoEvento_, {&E::Vp, &E::Cp});

    p.Seccion("Condicionantes");
    p.Campo(&F::euFatc);
    p.Campo(&F::euAmf);
    if (p.Casilla(TCasilla::Labranza)) {
        p.Campo(&F::euTtfo);
        p.Campo(&F::euFapo);
    }
    if (p.Casilla(TCasilla::Mulching)) {
        p.Campo(&F::euRacmr);
        p.Campo(&F::euPsrua);
        p.Lista(L::cbMde);
    }
    const bool practicas = p.Casilla(TCasilla::PracticasDeSoporte);
    if (practicas) {
        p.Lista(L::cbTp);
        // The inputs shown, and those the model reads, must be the loaded practice's.
        if (p.Leyendo()) cbTpChange();
        switch (Lista(L::cbTp).indice) {
            case 0:
                p.Campo(&F::euPs);
                p.Campo(&F::euAl);
                break;
            case 1: p.Campo(&F::euFps); break;
            case 2:
                p.Campo(&F::euEet);
                p.Campo(&F::euPt);
                break;
            case 3:
                p.Campo(&F::euTfp);
                p.Campo(&F::euCtc);
                p.Campo(&F::euFliii);
                break;
        }
    }

    p.Seccion("Disipacion");
    if (practicas && Lista(L::cbTp).indice == 0) p.Campo(&F::euCmst);
    if (practicas && Lista(L::cbTp).indice == 3) p.Campo(&F::euIrst);
    p.Campo(&F::euRast);

    // The runoff window's data that produced the runoff taken, so that the project
    // opens with the same basin and storm in it; a file without them leaves the
    // runoff window as it was created.
    if (p.Leyendo() && TFormaZumbrel::TieneDatos(p.Ini(), kPrefijoZumbrel)) {
        Zumbrel.LeerDatos(p.Ini(), kPrefijoZumbrel, RutaProyecto);
        if (tomadoExtrema_) frescura_.Marcar({&TEstadoBrovel::Ce}, MotivoDeZumbrel({&TEstadoZumbrel::Vtesp}));
        if (tomadoEvento_)
            frescura_.Marcar({&TEstadoBrovel::Vp, &TEstadoBrovel::Cp},
                             MotivoDeZumbrel({&TEstadoZumbrel::Vte, &TEstadoZumbrel::Cp}));
    } else if (!p.Leyendo() && (tomadoExtrema_ || tomadoEvento_))
        Zumbrel.EscribirDatos(p.Ini(), kPrefijoZumbrel);
}

// Every step of every hyetograph under "cant_lluvia_H_K". Files that hold one
// amount per hyetograph, under "cant_lluvia_H", give it to all its steps; the
// writer keeps that entry too, with the last step's amount, for them.
void TFormaBrovel::SerieDeHietogramas(TRecorridoProyecto& p, int hietogramas, int pasos) {
    const TClaveProyecto& fila = p.Fila(&TEstadoBrovel::Cll1);
    for (int h = 1; h <= AcotarCantidad(hietogramas); ++h) {
        const std::string unico = TRecorridoProyecto::Prefijo(fila) + std::to_string(h);
        TSerie& serie = Estado.Cll1[h];
        if (p.Leyendo()) {
            double comun = fila.ausente;
            p.Valor(unico, comun, fila.ausente, "euCll1", NombreDe(&TEstadoBrovel::Cll1));
            for (int k = 1; k <= AcotarCantidad(pasos); ++k)
                p.Valor(unico + "_" + std::to_string(k), serie[k], comun, "euCll1", NombreDe(&TEstadoBrovel::Cll1));
        } else {
            for (int k = 1; k <= AcotarCantidad(pasos); ++k)
                p.Valor(unico + "_" + std::to_string(k), serie[k], fila.ausente);
            if (!p.Retenida(unico)) p.EscribirReal(unico, serie[AcotarCantidad(pasos)]);
        }
    }
}

void TFormaBrovel::PonerTitulo(const std::string& nombre) {
    titulo_ = "Brovel - " + SinExtension(nombre);
    // The runoff window's report names the project it is computed for.
    Zumbrel.NombreProyecto = SinExtension(nombre);
}

bool TFormaBrovel::AbrirProyecto(const std::string& ruta, std::string* motivo) {
    TArchivoIni ini;
    std::string razon;
    const TCarga carga = LeerProyecto(ini, ruta, razon);
    if (motivo && carga != TCarga::Leido) *motivo = razon;
    // A file that is there but is no project (a folder, a pipe, a device, one far
    // too large, one that cannot be read, a picture) changes nothing.
    if (carga == TCarga::Rechazado) {
        interlocutor_.MostrarError(NoSeAbrio(ruta, razon));
        return false;
    }
    // A name that is not there reads as an empty file: the defaults of its entries.
    AbrirDocumento(ini, ruta, carga == TCarga::Leido);
    return carga == TCarga::Leido;
}

bool TFormaBrovel::AbrirProyectoExistente(const std::string& ruta) {
    TArchivoIni ini;
    std::string razon;
    if (LeerProyecto(ini, ruta, razon) != TCarga::Leido) {
        interlocutor_.MostrarError(NoSeAbrio(ruta, razon));
        return false;
    }
    AbrirDocumento(ini, ruta);
    return true;
}

void TFormaBrovel::AbrirDocumento(TArchivoIni& ini, const std::string& ruta, bool leido) {
    // A file with nothing but blanks holds no entry: it is a new project, opened
    // as Nuevo makes one, under its own name.
    if (leido && EsProyectoEnBlanco(ini)) {
        Nuevo();
        Manejar([&] {
            RutaProyecto = ruta;
            NombreProyecto = NombreDeArchivo(ruta);
            PonerTitulo(NombreProyecto);
        });
        return;
    }
    Manejar([&] {
        EmpezarProyecto();
        RutaProyecto = ruta;
        NombreProyecto = NombreDeArchivo(ruta);
        PonerTitulo(NombreProyecto);
        std::vector<TAvisoDeArchivo> avisos;
        Manejar([&] {
            TRecorridoProyecto recorrido(*this, ini, true);
            RecorrerProyecto(recorrido);
            avisos = std::move(recorrido.Avisos());
        });
        // Taken once every field is written, so that writing them ends none.
        avisos_ = std::move(avisos);
        Manejar([this] {
            MostrarPrimerasEntradas();
            FaltaZumbrel = false;
            // Arrays stored after their tab last recomputed, and lists set without
            // handlers, reach the results only through a full recalculation. What
            // was computed while the file was half read is no result of it.
            VaciarResultados();
            CalcularTodo();
            MostrarPestana(pestana_);
            ActualizarEstado();
        });
        Recordar();
        if (!avisos_.empty()) {
            std::string lista;
            for (const TAvisoDeArchivo& aviso : avisos_) lista += "\n" + aviso.motivo;
            interlocutor_.MostrarError("El proyecto tiene valores que no se pudieron tomar como están:" + lista);
        }
    });
}

bool TFormaBrovel::GuardarValores(const std::string& ruta, const std::string& nombre) {
    bool guardado = false;
    Manejar([&] {
        PonerTitulo(NombreDeArchivo(nombre));
        // The file is updated, not replaced: entries of options not chosen now, and
        // anything else it holds, keep their values. One that cannot be read, or
        // holds no project, is not written over, since what it holds would be lost.
        TArchivoIni ini;
        std::string razon;
        if (LeerProyecto(ini, ruta, razon) == TCarga::Rechazado)
            throw TErrorArchivo("No se pudo guardar \"" + ruta + "\": " + razon);
        TRecorridoProyecto recorrido(*this, ini, false);
        RecorrerProyecto(recorrido);
        ini.Guardar(ruta);
        guardado = true;
        Recordar();
        if (!recorrido.NoGuardados().empty()) {
            std::string lista;
            for (const std::string& clave : recorrido.NoGuardados()) lista += (lista.empty() ? "" : ", ") + clave;
            interlocutor_.MostrarError(
                "Estos valores no son números finitos y no se guardaron; el archivo conserva "
                "los anteriores: " +
                lista);
        }
    });
    return guardado;
}

std::vector<std::string> TFormaBrovel::Mensajes() const {
    std::vector<std::string> mensajes = mensajesSuelo_;
    for (const TAvisoDeArchivo& aviso : avisos_) mensajes.push_back(aviso.motivo);
    return mensajes;
}

std::optional<std::string> TFormaBrovel::MotivoRetenido(const TCantidad& campo) const {
    if (avisos_.empty()) return std::nullopt;
    const auto d = definiciones_.find(&campo);
    if (d == definiciones_.end()) return std::nullopt;
    for (const TAvisoDeArchivo& aviso : avisos_)
        if (aviso.control == d->second->nombre) return aviso.motivo;
    return std::nullopt;
}

void TFormaBrovel::OlvidarAviso(std::string_view control) {
    std::erase_if(avisos_, [&](const TAvisoDeArchivo& aviso) { return aviso.control == control; });
}

std::string TFormaBrovel::FueraDeRangoDeEntrada(std::string_view seccion, std::string_view clave, double valor) {
    const std::string entrada = "«" + std::string(seccion) + "." + std::string(clave) + "»";
    const auto entero = [&](int minimo, int maximo) -> std::string {
        if (valor == std::floor(valor) && valor >= minimo && valor <= maximo) return {};
        return entrada + " toma números enteros de " + std::to_string(minimo) + " a " + std::to_string(maximo) +
               ", no " + FormatoGeneral(valor, 17);
    };
    // A number of a field, or of a series edited in a field, as that field takes it.
    const auto numero = [&](const TCantidad& campo) -> std::string {
        const auto d = definiciones_.find(&campo);
        if (d == definiciones_.end()) return {};
        if (std::string fuera = FueraDeRangoDe(*d->second, valor); !fuera.empty()) return fuera;
        return DecimalesDe(*d->second, valor);
    };
    using E = TEstadoBrovel;
    for (const TClaveProyecto* fila : FilasDeEntrada(seccion, clave)) {
        const std::string fuera = std::visit(
            [&](const auto& destino) -> std::string {
                using T = std::decay_t<decltype(destino)>;
                if constexpr (std::is_same_v<T, TCantidad TFormaBrovel::*>) {
                    if (&(this->*destino) == &euCpcg) return entero(0, kMaxElementos);
                    return numero(this->*destino);
                } else if constexpr (std::is_same_v<T, TListaBrovel>) {
                    const int n = static_cast<int>(Lista(destino).items.size());
                    const bool cantidad = destino != TListaBrovel::cbCspe && destino != TListaBrovel::cbCspp &&
                                          destino != TListaBrovel::cbMde && destino != TListaBrovel::cbTp;
                    return cantidad ? entero(1, kMaxElementos) : entero(0, n - 1);
                } else if constexpr (std::is_same_v<T, TGrupoOpciones>) {
                    return entero(1, static_cast<int>(BotonesDe(destino).size()));
                } else if constexpr (std::is_same_v<T, TCasilla>) {
                    return entero(0, 1);
                } else {
                    if (destino == TMiembroBrovel(&E::Dg)) return numero(euDg);
                    if (destino == TMiembroBrovel(&E::Pp)) return numero(euPp);
                    if (destino == TMiembroBrovel(&E::Cll1)) return numero(euCll);
                    if (destino == TMiembroBrovel(&E::Cll2)) return numero(euCll2);
                    if (destino == TMiembroBrovel(&E::Cll3)) return numero(euCll3);
                    return {};
                }
            },
            fila->destino);
        if (!fuera.empty()) return fuera;
    }
    return {};
}

// The walk only reads the form when it writes a file.
std::string TFormaBrovel::TextoDelProyecto() {
    TArchivoIni ini;
    TRecorridoProyecto recorrido(*this, ini, false);
    RecorrerProyecto(recorrido);
    return ini.Texto();
}

void TFormaBrovel::Recordar() {
    guardado_.reset();
    if (RecordarProyecto) guardado_ = TextoDelProyecto();
}

bool TFormaBrovel::Modificado() {
    if (!guardado_) return true;
    try {
        return TextoDelProyecto() != *guardado_;
    } catch (const std::exception&) {
        // A field whose text is no number cannot be what was saved.
        return true;
    }
}

bool TFormaBrovel::ConfirmarCambios() {
    if (!Modificado()) return true;
    const std::string nombre = NombreProyecto.empty() ? "Sin Nombre" : SinExtension(NombreProyecto);
    switch (interlocutor_.PreguntarGuardarCambios(nombre)) {
        case TRespuesta::No: return true;
        case TRespuesta::Cancelar: return false;
        case TRespuesta::Si: break;
    }
    if (NombreProyecto.empty()) {
        const std::string ruta = interlocutor_.ElegirProyectoParaGuardar();
        if (ruta.empty()) return false;
        RutaProyecto = ruta;
        NombreProyecto = NombreDeArchivo(ruta);
    }
    return GuardarValores(RutaProyecto, NombreProyecto);
}

void TFormaBrovel::AbrirExecute() {
    if (!ConfirmarCambios()) return;
    const std::string ruta = interlocutor_.ElegirProyectoParaAbrir();
    if (!ruta.empty()) AbrirProyecto(ruta);
}

void TFormaBrovel::GuardarExecute() {
    if (NombreProyecto.empty())
        GuardarComoExecute();
    else
        GuardarValores(RutaProyecto, NombreProyecto);
}

void TFormaBrovel::GuardarComoExecute() {
    const std::string ruta = interlocutor_.ElegirProyectoParaGuardar();
    if (ruta.empty()) return;
    RutaProyecto = ruta;
    NombreProyecto = NombreDeArchivo(ruta);
    GuardarValores(RutaProyecto, NombreProyecto);
}

}  // namespace brovel

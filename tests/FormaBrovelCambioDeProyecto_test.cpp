// Nothing of one project shows in the next: after New or Open, the runoff window,
// the results, their marks and the runoff report are those of the project now
// open, as a form that never held another project shows them; and a member shown
// on two tabs shows the same text and the same mark on both.
#include <map>
#include <string>
#include <vector>

#include "ProyectoDePrueba.h"
#include "forms/CamposZumbrel.h"
#include "forms/ReporteZumbrel.h"

using namespace brovel;
using namespace brovel::pruebas;

namespace {

using G = TGrupoOpciones;

std::string Unir(const std::vector<std::string>& partes) {
    std::string texto;
    for (const std::string& parte : partes) texto += parte + "; ";
    return texto;
}

// What the runoff window shows and holds: every field with its mark and unit, the
// choices, the status, the grids and the model's basin and storm.
std::vector<std::string> Huella(TFormaZumbrel& z) {
    std::vector<std::string> h;
    for (const TDefinicionCampo& d : CamposZumbrel()) {
        TCantidad& campo = z.Campo(d.nombre);
        h.push_back(std::string(d.nombre) + "=" + campo.Text() + " " + campo.UnitAsString() + " [" +
                    z.MotivoDeCampo(d.nombre) + "]");
    }
    h.push_back("estado=" + z.TextoEstado() + (z.EstadoEnError() ? " (error)" : ""));
    for (const TGrupoZumbrel grupo : kGruposZumbrel) h.push_back("opcion=" + std::to_string(z.Opcion(grupo)));
    for (int l = 0; l < kCantidadDeListasZumbrel; ++l) {
        const TLista& lista = z.Lista(static_cast<TListaZumbrel>(l));
        h.push_back(std::string(NombreDe(static_cast<TListaZumbrel>(l))) + "=" + std::to_string(lista.indice) + "/" +
                    std::to_string(lista.items.size()));
    }
    h.push_back(std::string("abstraccion=") + (z.AbstraccionAsignada() ? "asignada" : "calculada"));
    h.push_back("sin actualizar=" + Unir(z.SinActualizar()));
    h.push_back("mensajes=" + Unir(z.Mensajes()));
    for (const TGrillaResultados* grilla : {&z.GrillaLluvia(), &z.GrillaEscorrentia(), &z.GrillaHidrograma()}) {
        std::string celdas = "grilla [" + grilla->motivoViejo + "]";
        for (int f = 0; f <= grilla->Filas(); ++f)
            for (size_t c = 0; c < grilla->columnas.size(); ++c) celdas += " " + grilla->Celda(f, static_cast<int>(c));
        h.push_back(celdas);
    }
    for (const auto& [control, visible] : z.Visibilidad()) h.push_back(control + (visible ? " visible" : " oculto"));
    const TEstadoZumbrel& e = z.Estado;
    std::string modelo = "Ac=" + Numero(e.Ac) + " Nc=" + Numero(e.Nc) + " Ptsd=" + Numero(e.Ptsd) +
                         " Sall=" + std::to_string(e.Sall) + " alturas";
    for (int k = 1; k <= kMaxDatosSerie; ++k) modelo += " " + Numero(e.AllParcial[static_cast<size_t>(k)]);
    h.push_back(modelo);
    return h;
}

// What the slope form shows of its results: each result field's text and mark,
// the status, the messages and the results out of date.
std::vector<std::string> Resultados(TFormaBrovel& f) {
    std::vector<std::string> h;
    for (const TDefinicionCampo& d : CamposBrovel())
        if (d.clase == TClaseCampo::Resultado)
            h.push_back(std::string(d.nombre) + "=" + f.Campo(d.nombre).Text() + " [" + f.MotivoDeCampo(d.nombre) +
                        "]");
    h.push_back("estado=" + f.TextoEstado());
    h.push_back("mensajes=" + Unir(f.Mensajes()));
    h.push_back("sin actualizar=" + Unir(f.SinActualizar()));
    h.push_back("Ce=" + Numero(f.Estado.Ce) + " Vp=" + Numero(f.Estado.Vp) + " Cp=" + Numero(f.Estado.Cp));
    return h;
}

// A result out of date after New or Open was never computed for the project: it
// shows no number, only why.
void ResultadosSinCalcularVacios(TFormaBrovel& f) {
    for (const TDefinicionCampo& d : CamposBrovel()) {
        if (d.clase != TClaseCampo::Resultado || f.AlDia(d.nombre)) continue;
        EXPECT_EQ(f.Campo(d.nombre).Text(), "") << d.nombre << ": " << f.MotivoDeCampo(d.nombre);
    }
}

// The result fields grouped by the member they show, those shown on more than one tab.
std::map<std::string, std::vector<std::string>> CamposCompartidos(const TFormaBrovel& f) {
    std::map<std::string, std::vector<std::string>> grupos;
    for (const TDefinicionCampo& d : CamposBrovel())
        if (d.clase == TClaseCampo::Resultado)
            if (std::string miembro = f.MiembroDeCampo(d.nombre); !miembro.empty())
                grupos[miembro].emplace_back(d.nombre);
    std::erase_if(grupos, [](const auto& grupo) { return grupo.second.size() < 2; });
    return grupos;
}

void CamposCompartidosConcuerdan(TFormaBrovel& f) {
    for (const auto& [miembro, campos] : CamposCompartidos(f))
        for (size_t i = 1; i < campos.size(); ++i) {
            SCOPED_TRACE(miembro + ": " + campos[0] + " y " + campos[i]);
            EXPECT_EQ(f.Campo(campos[i]).Text(), f.Campo(campos[0]).Text());
            EXPECT_EQ(f.MotivoDeCampo(campos[i]), f.MotivoDeCampo(campos[0]));
        }
}

class CambioDeProyecto : public FormaBrovelProyecto {
protected:
    // A project that computed everything, took the runoff of both storms from a
    // basin of its own, and then left the runoff window with an input out of range.
    void ProyectoAnterior() {
        forma.NuevoExecute();
        forma.euDt.SetBaseValue(25);
        forma.euLt.SetBaseValue(45);
        forma.ElegirOpcion(G::LluviaExtrema, static_cast<int>(TOpcionLluviaExtrema::Hietograma));
        persona.alMostrarZumbrel = [this] {
            forma.Zumbrel.euAc.SetBaseValue(3.5);
            forma.Zumbrel.euNc.SetBaseValue(95);
            forma.Zumbrel.ElegirOpcion(TGrupoZumbrel::UsoSuelo, 2);
            forma.Zumbrel.SetIndice(TListaZumbrel::cbGh, 3);
        };
        forma.btUsarZumbrelClick();
        forma.btUsarZumbrel2Click();
        persona.alMostrarZumbrel = nullptr;
        forma.MostrarPestana(TPestanaBrovel::Erosion);
        ASSERT_TRUE(forma.SinActualizar().empty()) << Unir(forma.SinActualizar());
        forma.Zumbrel.euNc.SetBaseValue(150);
        ASSERT_TRUE(forma.Zumbrel.EstadoEnError());
        ASSERT_FALSE(forma.Zumbrel.SinActualizar().empty());
        ASSERT_FALSE(forma.Zumbrel.AlDia("euRpmResultado"));
        forma.MostrarPestana(TPestanaBrovel::Geometria);
    }

    // A project whose runoff window has a basin of its own, saved with the runoff
    // it took, by a form that held nothing before.
    std::string ProyectoConZumbrel() {
        TOtraForma otra;
        otra.forma.ElegirOpcion(G::Evento, static_cast<int>(TOpcionEvento::Hietograma));
        otra.persona.alMostrarZumbrel = [&otra] {
            otra.forma.Zumbrel.euAc.SetBaseValue(12);
            otra.forma.Zumbrel.euNc.SetBaseValue(77);
        };
        otra.forma.btUsarZumbrel2Click();
        const std::string ruta = Ruta("con zumbrel.bvx");
        EXPECT_TRUE(otra.forma.GuardarValores(ruta, "con zumbrel.bvx"));
        EXPECT_NE(Contenido(ruta).find("[Zumbrel_Geometria]"), std::string::npos);
        return ruta;
    }
};

// New, or Open of each kind of project, after a project that held other data:
// the form shows what a form that never held one shows after the same command.
TEST_F(CambioDeProyecto, NuevoYAbrirNoHeredanNadaDelProyectoAnterior) {
    struct TCaso {
        const char* nombre;
        const char* archivo;  // none: New
    };
    const TCaso casos[] = {
        {"nuevo", nullptr},
        {"sin datos de Zumbrel", "[Geometria]\nDeclive=9\nLongitud=80\n"},
        {"con datos de Zumbrel", ""},
        {"pendiente fuera de rango", "[Geometria]\nDeclive=-5\n"},
        {"pendiente ilegible", "[Geometria]\nDeclive=abc\n"},
        {"tormenta sin escorrentía tomada", "[Forzantes]\nOpcion2=1\nOpcion3=1\n"},
        {"limos que no pasan la verificación", "[Suelo]\nOpcion=3\nP_limos=60\nP_limos_mod=40\n"},
    };
    const std::string conZumbrel = ProyectoConZumbrel();
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        TOtraForma limpia;
        // The test's own form plays the project before.
        ProyectoAnterior();
        std::string ruta;
        if (caso.archivo && *caso.archivo) {
            ruta = Ruta(std::string(caso.nombre) + ".bvx");
            Escribir(ruta, ConCrLf(caso.archivo));
        } else if (caso.archivo) {
            ruta = conZumbrel;
        }
        const auto ejecutar = [&](TFormaBrovel& f) {
            if (ruta.empty())
                f.NuevoExecute();
            else
                f.AbrirProyecto(ruta);
        };
        ejecutar(forma);
        ejecutar(limpia.forma);
        EXPECT_EQ(Huella(forma.Zumbrel), Huella(limpia.forma.Zumbrel));
        EXPECT_EQ(Resultados(forma), Resultados(limpia.forma));
        ResultadosSinCalcularVacios(forma);
        CamposCompartidosConcuerdan(forma);
        EXPECT_FALSE(forma.Modificado());
        EXPECT_EQ(forma.Zumbrel.NombreProyecto, limpia.forma.Zumbrel.NombreProyecto);
    }
}

// A new runoff window is what New gives, and a project without runoff data opens
// with it; the taken runoff is still marked by the runoff window that produced it.
TEST_F(CambioDeProyecto, LaVentanaDeEscorrentiaEsLaDelProyecto) {
    TOtraForma nueva;
    const std::vector<std::string> inicial = Huella(nueva.forma.Zumbrel);
    ProyectoAnterior();
    forma.NuevoExecute();
    EXPECT_EQ(Huella(forma.Zumbrel), inicial);
    EXPECT_DOUBLE_EQ(static_cast<double>(forma.Zumbrel.euAc.GetBaseValue()),
                     static_cast<double>(CampoZumbrel("euAc").porDefecto));
    EXPECT_EQ(forma.Zumbrel.TextoEstado(), "OK");

    ProyectoAnterior();
    const std::string conZumbrel = ProyectoConZumbrel();
    ASSERT_TRUE(forma.AbrirProyecto(conZumbrel));
    EXPECT_EQ(forma.Zumbrel.euAc.GetBaseValue(), 12);
    EXPECT_EQ(forma.Zumbrel.euNc.GetBaseValue(), 77);
    EXPECT_EQ(forma.Zumbrel.Lista(TListaZumbrel::cbGh).indice, nueva.forma.Zumbrel.Lista(TListaZumbrel::cbGh).indice);
    EXPECT_TRUE(forma.AlDia("euVeeResultado"));
    EXPECT_FALSE(forma.Modificado());

    const std::string sinZumbrel = Ruta("sin zumbrel.bvx");
    Escribir(sinZumbrel, ConCrLf("[Geometria]\nDeclive=9\n"));
    ASSERT_TRUE(forma.AbrirProyecto(sinZumbrel));
    EXPECT_EQ(Huella(forma.Zumbrel), inicial);
}

// The units the runoff window's fields are shown in stay: its numbers start again,
// converted into them.
TEST_F(CambioDeProyecto, LaVentanaDeEscorrentiaConservaSusUnidades) {
    forma.Zumbrel.euAc.SetBaseValue(4);
    forma.Zumbrel.euAc.CambiarUnidad(1);
    ASSERT_EQ(forma.Zumbrel.euAc.UnitAsString(), "ha");
    std::string textoVisto;
    forma.Zumbrel.euAc.AlCambiarTexto = [&textoVisto](const std::string& texto) { textoVisto = texto; };
    forma.NuevoExecute();
    EXPECT_EQ(forma.Zumbrel.euAc.UnitAsString(), "ha");
    EXPECT_NEAR(static_cast<double>(forma.Zumbrel.euAc.GetBaseValue()), CampoZumbrel("euAc").porDefecto, 1e-9);
    EXPECT_EQ(textoVisto, forma.Zumbrel.euAc.Text());
    // Its view is still told, and its handler still runs the chain.
    forma.Zumbrel.euAc.SetBaseValue(5);
    EXPECT_EQ(textoVisto, forma.Zumbrel.euAc.Text());
    EXPECT_EQ(forma.Zumbrel.Estado.Ac, 5);
}

// The runoff report names the project open now and shows its numbers.
TEST_F(CambioDeProyecto, ElReporteDeEscorrentiaEsDelProyectoAbierto) {
    ProyectoAnterior();
    const std::string conZumbrel = ProyectoConZumbrel();
    ASSERT_TRUE(forma.AbrirProyecto(conZumbrel));
    EXPECT_EQ(ValorIdentificador(forma.Zumbrel, "$50"), "con zumbrel");
    EXPECT_NE(ValorIdentificador(forma.Zumbrel, "$1").find("Area de la Cuenca 12 km"), std::string::npos)
        << ValorIdentificador(forma.Zumbrel, "$1");
    TOtraForma limpia;
    ASSERT_TRUE(limpia.forma.AbrirProyecto(conZumbrel));
    EXPECT_EQ(ValorIdentificador(forma.Zumbrel, "$52"), ValorIdentificador(limpia.forma.Zumbrel, "$52"));
    forma.NuevoExecute();
    EXPECT_EQ(ValorIdentificador(forma.Zumbrel, "$50"), "Sin Nombre");
    EXPECT_NE(ValorIdentificador(forma.Zumbrel, "$1").find("Area de la Cuenca 70.26 km"), std::string::npos);
}

// Every member shown on more than one tab shows the same text and mark on each,
// whatever happened before.
TEST_F(CambioDeProyecto, UnMiembroSeVeIgualEnTodasLasPestanas) {
    const auto grupos = CamposCompartidos(forma);
    ASSERT_EQ(grupos.at("Ft"), (std::vector<std::string>{"euFtResultado", "euFtEResultado"}));
    ASSERT_EQ(grupos.at("Fps").size(), 3u);

    const std::string computado = Ruta("computado.bvx");
    Escribir(computado, ConCrLf("[Geometria]\nDeclive=14\nLongitud=70\n[Suelo]\nOpcion=2\nDiametro_medio=0.2\n"));
    const std::string fuera = Ruta("fuera.bvx");
    Escribir(fuera, ConCrLf("[Geometria]\nDeclive=-8\nLongitud=70\n[Suelo]\nOpcion=2\nDiametro_medio=0.2\n"));
    const std::pair<const char*, std::function<void()>> pasos[] = {
        {"nuevo", [&] { forma.NuevoExecute(); }},
        {"abrir un proyecto que calcula todo", [&] { ASSERT_TRUE(forma.AbrirProyecto(computado)); }},
        {"un diámetro nuevo en su pestaña", [&] { forma.euDm.SetBaseValue(0.4); }},
        {"un diámetro fuera de rango", [&] { forma.euDm.SetBaseValue(-1); }},
        {"abrir uno de pendiente fuera de rango", [&] { ASSERT_TRUE(forma.AbrirProyecto(fuera)); }},
        {"la pestaña de erosión", [&] { forma.MostrarPestana(TPestanaBrovel::Erosion); }},
        {"nuevo otra vez", [&] { forma.NuevoExecute(); }},
    };
    for (const auto& [nombre, paso] : pasos) {
        SCOPED_TRACE(nombre);
        paso();
        CamposCompartidosConcuerdan(forma);
    }
    // The last project computed everything again.
    EXPECT_TRUE(forma.AlDia("euFtEResultado"));
    EXPECT_FALSE(forma.Campo("euFtEResultado").Text().empty());
}

// A result the project just opened could not compute shows no number, never the
// number of the project before; within the project it keeps its last number.
TEST_F(CambioDeProyecto, UnResultadoSinCalcularNoMuestraElNumeroAnterior) {
    forma.MostrarPestana(TPestanaBrovel::Erosion);
    ASSERT_FALSE(forma.euFtResultado.Text().empty());
    const std::string fuera = Ruta("fuera.bvx");
    Escribir(fuera, ConCrLf("[Geometria]\nDeclive=-5\n"));
    ASSERT_TRUE(forma.AbrirProyecto(fuera));
    EXPECT_FALSE(forma.AlDia("euFtResultado"));
    EXPECT_NE(forma.MotivoDeCampo("euFtResultado").find("Pendiente"), std::string::npos)
        << forma.MotivoDeCampo("euFtResultado");
    EXPECT_EQ(forma.euFtResultado.Text(), "");
    EXPECT_EQ(forma.euFtEResultado.Text(), "");
    EXPECT_EQ(forma.euTeEResultado.Text(), "");
    ResultadosSinCalcularVacios(forma);

    // Mended, it is computed; put out of range again, it keeps that number.
    forma.euDt.SetBaseValue(6);
    forma.MostrarPestana(TPestanaBrovel::Erosion);
    ASSERT_TRUE(forma.AlDia("euFtResultado"));
    const std::string ls = forma.euFtResultado.Text();
    EXPECT_FALSE(ls.empty());
    forma.euDt.SetBaseValue(-5);
    forma.MostrarPestana(TPestanaBrovel::Erosion);
    EXPECT_FALSE(forma.AlDia("euFtResultado"));
    EXPECT_EQ(forma.euFtResultado.Text(), ls);
    EXPECT_EQ(forma.euFtEResultado.Text(), ls);
}

// The data of an option the file does not use are a new project's: switching to
// that option shows them, not the ones of the project before.
TEST_F(CambioDeProyecto, LoQueElArchivoNoTieneEsDeUnProyectoNuevo) {
    const long double dm = forma.euDm.GetBaseValue();
    const std::string conDiametro = Ruta("diametro.bvx");
    Escribir(conDiametro, ConCrLf("[Suelo]\nOpcion=2\nDiametro_medio=1.5\n"));
    ASSERT_TRUE(forma.AbrirProyecto(conDiametro));
    ASSERT_EQ(forma.euDm.GetBaseValue(), 1.5L);
    const std::string conCurva = Ruta("curva.bvx");
    Escribir(conCurva, ConCrLf("[Suelo]\nOpcion=1\n"));
    ASSERT_TRUE(forma.AbrirProyecto(conCurva));
    forma.ElegirOpcion(TGrupoOpciones::Suelo, 1);
    EXPECT_EQ(forma.euDm.GetBaseValue(), dm);
}

}  // namespace

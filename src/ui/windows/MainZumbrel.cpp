/*
 * Runs the runoff window as a dialog over its form. Widgets edit the form through the connections
 * Conectar makes, and each change the form reports comes back through its AlCambiar callback to
 * Reflejar, which mirrors options, visibility, captions, result fields, grids and the current
 * tab's plot. The report tab is rebuilt from the form and the report template whenever it is shown
 * or printed, and exporting builds it afresh. Window and form may end in either order: a witness
 * riding in the callback releases the window's hold when the form goes first, and the destructor
 * silences it when the window goes first.
 */
#include "ui/windows/MainZumbrel.h"

#include "forms/CamposZumbrel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QHideEvent>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/AcercaDe.h"
#include "forms/ReporteZumbrel.h"
#include "ui/Escritorio.h"
#include "ui/fields/Unidades.h"
#include "ui/windows/Colocacion.h"
#include "ui/windows/Comandos.h"
#include "ui/windows/Constructor.h"
#include "forms/SeriesGraficos.h"
#include "ui/plots/GraficoTiempo.h"
#include "ui/plots/Graficos.h"
#include "ui/windows/GrillaResultados.h"
#include "ui/windows/Marco.h"
#include "ui/windows/PanelEstado.h"
#include "ui/windows/PanelReporte.h"
#include "ui/windows/Reflejo.h"

namespace brovel {

namespace {

// The designed pages with a plot beside them.
constexpr int kAncho = 1240;
// Used both for the first resize and as the size ColocarVentana places the window with on each
// showing.
constexpr int kAlto = 600;

}  // namespace

// Travels in the form's callback, and so ends with the form, before the form's
// quantities do: the view lets go of them while they are still there.
class TMainFormZumbrel::TTestigo {
public:
    explicit TTestigo(TMainFormZumbrel* vista) : vista_(vista) {}
    // When the form drops its callback first, this is the window's only notice; formaViva_ is then
    // false and showEvent stops talking to the form.
    ~TTestigo() {
        if (vista_) vista_->SoltarForma();
    }
    void Olvidar() { vista_ = nullptr; }

private:
    TMainFormZumbrel* vista_;
};

TMainFormZumbrel::TMainFormZumbrel(QWidget* dueno, TFormaZumbrel& forma) : TVentanaDeForma(dueno), forma_(forma) {
    setObjectName(QStringLiteral("MainFormZumbrel"));
    setWindowTitle(QStringLiteral("Zumbrel"));
    setWindowIcon(QIcon(QStringLiteral(":/zumbrel.svg")));
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    setSizeGripEnabled(false);
    // A window of its own does not take its owner's font: it is given the same.
    QFont letra = font();
    letra.setPointSize(8);
    setFont(letra);

    Cargar = CrearAccion(this, "Cargar", "&Cargar");
    Grabar = CrearAccion(this, "Grabar", "&Grabar");
    CrearAccionesComunes({"ImprimirReporte1", "Imprimir &Reporte", "", "Ayuda2"});
    connect(ImprimirReporte, &QAction::triggered, this, &TMainFormZumbrel::ImprimirReporte1Click);
    connect(ExportarReporte, &QAction::triggered, this, &TMainFormZumbrel::ExportarReporteClick);
    connect(Cargar, &QAction::triggered, this, &TMainFormZumbrel::CargarClick);
    connect(Grabar, &QAction::triggered, this, &TMainFormZumbrel::GrabarClick);
    connect(Salir, &QAction::triggered, this, &QDialog::close);
    connect(Notas, &QAction::triggered, this, &TMainFormZumbrel::Ayuda2Click);
    connect(AcercaDe, &QAction::triggered, this, &TMainFormZumbrel::AcercaDeExecute);

    auto* barra = new QMenuBar(this);
    ArmarMenus(barra, {Cargar, Grabar, nullptr});

    // The casts from a tab index to TPestanaZumbrel elsewhere rely on the order of the tabs built
    // here.
    const TCuerpo cuerpo = ConstruirCuerpo(this, PaginasDe(DescripcionZumbrel()));
    PageControl = cuerpo.pestanas;
    Panel1 = cuerpo.panel;

    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->setMenuBar(barra);
    disposicion->addWidget(cuerpo.contenido);
    ConstruirPestanas();
    // The panel is parented to the page named TabSheet1, and that page is how tab changes and
    // showings recognise the report tab.
    Reporte = new TPanelReporte(PageControl->findChild<QWidget*>(QStringLiteral("TabSheet1")), true);
    RutaModeloReporte = RutaDeDato(QString::fromLatin1(kModeloReporteZumbrel));
    resize(kAncho, kAlto);

    // Conectar installs the callback before the first Reflejar, and that Reflejar runs before
    // OlvidarNombres, while nombres_ still holds what it passes to ReflejarVisibilidad.
    Conectar();
    Reflejar();
    OlvidarNombres();
    PageControl->setCurrentIndex(Indice(TPestanaZumbrel::Geometria));
}

TMainFormZumbrel::~TMainFormZumbrel() {
    // Clearing AlCambiar next destroys the testigo; telling it to forget first keeps it from
    // calling SoltarForma, which then runs once, here.
    if (const auto testigo = testigo_.lock()) testigo->Olvidar();
    if (formaViva_) {
        forma_.AlCambiar = nullptr;
        SoltarForma();
    }
}

void TMainFormZumbrel::SoltarForma() {
    formaViva_ = false;
    // Signals from child widgets into this window stop first, so no widget edit reaches a form
    // that is going; each field then lets go of what it was bound to.
    for (QObject* hijo : findChildren<QObject*>()) hijo->disconnect(this);
#define BROVEL_DESVINCULAR_CAMPO(nombre) \
    if (nombre) nombre->Desvincular();
    BROVEL_CAMPOS_ZUMBREL(BROVEL_DESVINCULAR_CAMPO)
#undef BROVEL_DESVINCULAR_CAMPO
}

// Every widget edits its part of the form; the form answers, and the window then
// shows what it holds.
void TMainFormZumbrel::Conectar() {
    ConectarOpcionesYListas(forma_, kGruposZumbrel);
    connect(cbAai, &QCheckBox::toggled, this, [this](bool marcada) { forma_.MarcarAbstraccionAsignada(marcada); });
    ConectarBotonesDeTabla({"bbSTC1", "BitBtn1", "BitBtn6", "BitBtn2"},
                           [this](std::string_view boton) { ElegirDeTablaPara(boton); });
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int indice) {
        // Tab indices are taken as TPestanaZumbrel values; the report tab is rebuilt each time it
        // becomes current.
        forma_.MostrarPestana(static_cast<TPestanaZumbrel>(indice));
        if (PageControl->widget(indice) == Reporte->parent()) TabSheet1Show();
    });

    // The lambda holds the strong reference, so the testigo lives as long as the form's callback;
    // testigo_ stays weak so the window does not keep it alive.
    const auto testigo = std::make_shared<TTestigo>(this);
    testigo_ = testigo;
    forma_.AlCambiar = [this, testigo] { Reflejar(); };
}

void TMainFormZumbrel::Reflejar() {
    ReflejarOpcionesYListas(forma_, kGruposZumbrel);
    ReflejarCasilla(cbAai, forma_.AbstraccionAsignada());
    ReflejarVisibilidad(PageControl, forma_.Visibilidad(), controles_, nombres_.get());
    const QString altura = QString::fromStdString(forma_.TituloAltura());
    // Captions are set only when they differ, so mirroring leaves unchanged text alone.
    if (euAll->Caption() != altura) euAll->SetCaption(altura);
    const QString numeroDeCurva = QString::fromStdString(forma_.TituloNumeroDeCurva());
    if (Label8->text() != numeroDeCurva) Label8->setText(numeroDeCurva);

    ReflejarEstado(Panel1, forma_.TextoEstado(), forma_.EstadoEnError());
    // Each field of class Resultado is marked current or out of date by the reason the form gives
    // for it.
    for (const TDefinicionCampo& d : CamposZumbrel())
        if (d.clase == TClaseCampo::Resultado)
            ReflejarVigencia(CampoPorNombre(d.nombre), forma_.MotivoDeCampo(d.nombre));
    const std::pair<TVistaGrilla*, const TGrillaResultados*> grillas[] = {
        {sgLlResultado, &forma_.GrillaLluvia()},
        {sgSvaeuaResultados, &forma_.GrillaEscorrentia()},
        {sgHeResultado, &forma_.GrillaHidrograma()}};
    for (const auto& [vista, grilla] : grillas) {
        vista->Actualizar();
        ReflejarVigencia(vista, grilla->motivoViejo);
    }
    ActualizarGraficos();
}

void TMainFormZumbrel::ActualizarGraficos() {
    // Only the current tab's plot is redrawn; other tabs' plots stay as they were until Reflejar
    // runs while theirs is current.
    switch (static_cast<TPestanaZumbrel>(PageControl->currentIndex())) {
        case TPestanaZumbrel::Forzantes: GraficoLluvia->Actualizar(DatosLluvia(forma_)); break;
        case TPestanaZumbrel::Condicionantes: GraficoEscorrentia->Actualizar(DatosEscorrentia(forma_)); break;
        case TPestanaZumbrel::Escorrentia: GraficoHidrograma->Actualizar(DatosHidrograma(forma_)); break;
        default: break;
    }
}

namespace {

const QString kFiltroDatos = QStringLiteral("Datos de Zumbrel (*.zbr)");
const QString kSufijoDatos = QStringLiteral("zbr");

}  // namespace

// The window's inputs from and into a data file of its own; the form reports a
// file it cannot take and then changes nothing.
void TMainFormZumbrel::CargarClick() {
    const QString ruta = TEscritorio::Actual().ElegirArchivoParaAbrir(this, QStringLiteral("Cargar"), carpetaDatos_,
                                                                      kFiltroDatos, kSufijoDatos);
    // An empty path is a cancelled dialog and changes nothing; otherwise its folder is where the
    // next Cargar or Grabar dialog starts.
    if (ruta.isEmpty()) return;
    carpetaDatos_ = QFileInfo(ruta).path();
    forma_.CargarDatos(QFile::encodeName(ruta).toStdString());
}

void TMainFormZumbrel::GrabarClick() {
    const QString ruta = TEscritorio::Actual().ElegirArchivoParaGuardar(this, QStringLiteral("Grabar"), carpetaDatos_,
                                                                        kFiltroDatos, kSufijoDatos);
    if (ruta.isEmpty()) return;
    carpetaDatos_ = QFileInfo(ruta).path();
    forma_.GuardarDatos(QFile::encodeName(ruta).toStdString());
}

void TMainFormZumbrel::TabSheet1Show() {
    // NombreProyecto is an optional callback; when set, the form takes the current project name
    // before the report is built.
    if (NombreProyecto) forma_.NombreProyecto = NombreProyecto().toStdString();
    Reporte->Construir([this] { return ConstruirReporte(forma_, QFile::encodeName(RutaModeloReporte).toStdString()); });
}

// A printing failure has no message of its own: its reason goes to the error box.
// What is printed is the report of the data as they are now.
void TMainFormZumbrel::ImprimirReporte1Click() {
    TabSheet1Show();
    const QString nombre = NombreProyecto ? NombreProyecto() : QStringLiteral("Sin Nombre");
    QString motivo;
    const QString impresora = Reporte->Imprimir(
        QStringLiteral("Zumbrel - ") + nombre, QStringLiteral("Reporte de Zumbrel"), QString(),
        [this](QPainter& pintor, const QRectF& area) { DibujarGraficosZumbrel(forma_, pintor, area); }, motivo);
    // An empty printer name is the failure case, with motivo filled; a name means the job was
    // taken, and the status panel says where it went.
    if (impresora.isEmpty())
        TEscritorio::Actual().MostrarError(this, motivo);
    else
        Panel1->MostrarAviso(QStringLiteral("Reporte enviado a la impresora «%1»").arg(impresora));
}

void TMainFormZumbrel::ExportarReporteClick() {
    if (NombreProyecto) forma_.NombreProyecto = NombreProyecto().toStdString();
    // Exportar builds the report itself from this builder, so the file does not depend on the
    // report tab having been shown; the empty project string makes the suggested name Reporte.pdf.
    Reporte->Exportar(
        this, QStringLiteral("Reporte de Zumbrel"), QString(),
        [this] { return ConstruirReporte(forma_, QFile::encodeName(RutaModeloReporte).toStdString()); },
        [this](QPainter& pintor, const QRectF& area) { DibujarGraficosZumbrel(forma_, pintor, area); });
}

void TMainFormZumbrel::Ayuda2Click() { AbrirAyuda(this); }

void TMainFormZumbrel::AcercaDeExecute() { MostrarAcercaDeZumbrel(this); }

void TMainFormZumbrel::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Not when the desktop restores a minimised window: that is no new showing.
    if (evento->spontaneous() || !formaViva_) return;
    // Each non-spontaneous showing places the window again and tells the form which tab is
    // current, so the form matches the page the window opens on.
    ColocarVentana(this, QSize(kAncho, kAlto));
    forma_.MostrarPestana(static_cast<TPestanaZumbrel>(PageControl->currentIndex()));
    // The report tab, left shown, shows the data the window opens with now.
    if (PageControl->currentWidget() == Reporte->parent()) TabSheet1Show();
}

}  // namespace brovel

namespace brovel {

void TMainFormZumbrel::hideEvent(QHideEvent* evento) {
    QDialog::hideEvent(evento);
    // A hide the window system makes on its own, such as minimising, does not record the window's
    // placement.
    if (!evento->spontaneous()) RecordarVentana(this);
}

}  // namespace brovel

/*
 * Shows the about box of either program. Both public entry points pass a fixed name, description
 * and icon resource to one builder. It lays the icon beside the name in a larger bold font, the
 * description, the build's version and the licence, with one OK button below. The box lives on the
 * stack, so it and every label it parents go when the modal display returns.
 */
#include "ui/AcercaDe.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "ui/Escritorio.h"
#include "ui/windows/Marco.h"

namespace brovel {
namespace {

// The text of one box: strings are UTF-8, and icono is a Qt resource path.
struct TContenidoAcercaDe {
    const char* nombre;
    const char* descripcion;
    const char* icono;
};

// A modal box without caption-bar buttons: the program's name, what it computes,
// its version, its licence and one button that closes it.
void Mostrar(QWidget* dueno, const TContenidoAcercaDe& contenido) {
    // Custom hints with only the title hint keep the caption but drop its buttons, leaving OK to
    // close the box.
    QDialog caja(dueno, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    caja.setObjectName(QStringLiteral("AcercaDe"));
    caja.setWindowTitle(QStringLiteral("Acerca de %1").arg(QString::fromUtf8(contenido.nombre)));

    auto* icono = new QLabel(&caja);
    icono->setPixmap(QIcon(QString::fromUtf8(contenido.icono)).pixmap(64, 64));
    icono->setAlignment(Qt::AlignTop);

    auto* nombre = new QLabel(QString::fromUtf8(contenido.nombre), &caja);
    QFont grande = nombre->font();
    // The name is 1.8 times the inherited size, so 8 pt becomes 14.4 pt.
    grande.setPointSizeF(grande.pointSizeF() * 1.8);
    grande.setBold(true);
    nombre->setFont(grande);

    auto* descripcion = new QLabel(QString::fromUtf8(contenido.descripcion), &caja);
    auto* version = new QLabel(QStringLiteral("Versión %1").arg(QStringLiteral(BROVEL_VERSION)), &caja);
    version->setObjectName(QStringLiteral("Version"));
    auto* licencia =
        new QLabel(QStringLiteral("Software libre: se distribuye bajo la Licencia Pública General de GNU,\n"
                                  "versión 3 o (a su elección) cualquier versión posterior (GPL-3.0-or-later),\n"
                                  "sin garantía alguna."),
                   &caja);
    licencia->setObjectName(QStringLiteral("Licencia"));

    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok, &caja);
    QObject::connect(botones, &QDialogButtonBox::accepted, &caja, &QDialog::accept);

    auto* rejilla = new QGridLayout(&caja);
    rejilla->setContentsMargins(20, 18, 20, 14);
    rejilla->setHorizontalSpacing(18);
    rejilla->setVerticalSpacing(6);
    // The icon spans rows 0 to 3 beside the four text lines. Row 4 is an 8-pixel gap, and the
    // buttons in row 5 span both columns.
    rejilla->addWidget(icono, 0, 0, 4, 1);
    rejilla->addWidget(nombre, 0, 1);
    rejilla->addWidget(descripcion, 1, 1);
    rejilla->addWidget(version, 2, 1);
    rejilla->addWidget(licencia, 3, 1);
    rejilla->setRowMinimumHeight(4, 8);
    rejilla->addWidget(botones, 5, 0, 1, 2);
    // A fixed-size layout keeps the box at its size hint, so it cannot be resized.
    rejilla->setSizeConstraint(QLayout::SetFixedSize);

    // The box is sized before centring so the centring uses its final size.
    caja.adjustSize();
    CentrarEnPantalla(&caja);
    TEscritorio::Actual().MostrarModal(caja);
}

}  // namespace

void MostrarAcercaDeBrovel(QWidget* dueno) {
    Mostrar(dueno, {"Brovel",
                    "Erosión hídrica de una ladera: factores de la USLE revisada y de su forma por evento,\n"
                    "tasa de erosión y producción de sedimentos.",
                    ":/brovel.svg"});
}

void MostrarAcercaDeZumbrel(QWidget* dueno) {
    Mostrar(dueno, {"Zumbrel",
                    "Escorrentía de una cuenca pequeña: número de curva, hidrograma,\n"
                    "volumen de escorrentía y caudal pico.",
                    ":/zumbrel.svg"});
}

}  // namespace brovel

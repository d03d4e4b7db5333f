#include "docs/ArchivoIni.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <list>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "docs/ErroresDelSistema.h"
#include "fields/ConversionReal.h"

namespace brovel {
namespace {

constexpr std::string_view kMarcaUtf8 = "\xEF\xBB\xBF";

bool EsBlanco(char c) { return c == ' ' || c == '\t'; }

std::string_view Recortar(std::string_view texto) {
    while (!texto.empty() && EsBlanco(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && EsBlanco(texto.back())) texto.remove_suffix(1);
    return texto;
}

// The trimmed number, without the "+" that from_chars refuses; nothing when
// no digit (or point, where one may open it) follows the sign. That also shuts
// out what from_chars takes besides numbers: "inf", "nan".
std::optional<std::string_view> PrepararNumero(std::string_view texto, bool puntoInicial) {
    texto = Recortar(texto);
    size_t primera = 0;
    if (!texto.empty() && texto.front() == '+')
        texto.remove_prefix(1);
    else if (!texto.empty() && texto.front() == '-')
        primera = 1;
    if (primera >= texto.size()) return std::nullopt;
    const char c = texto[primera];
    if (!(c >= '0' && c <= '9') && !(puntoInicial && c == '.')) return std::nullopt;
    return texto;
}

std::optional<int> LeerEnteroIni(std::string_view texto) {
    const auto numero = PrepararNumero(texto, false);
    if (!numero) return std::nullopt;
    int valor = 0;
    const auto [fin, error] = std::from_chars(numero->data(), numero->data() + numero->size(), valor);
    if (error != std::errc{} || fin != numero->data() + numero->size()) return std::nullopt;
    return valor;
}

char Minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Minusculas(std::string_view texto) {
    std::string r(texto);
    for (char& c : r) c = Minuscula(c);
    return r;
}

}  // namespace

TCarga LeerArchivo(const std::string& ruta, size_t limite, std::string& texto, std::string& motivo) {
    struct stat datos {};
    if (::stat(ruta.c_str(), &datos) != 0) {
        motivo = TextoDelError(errno);
        return errno == ENOENT ? TCarga::NoExiste : TCarga::Rechazado;
    }
    if (!S_ISREG(datos.st_mode)) {
        motivo = NoEsUnArchivoComun(datos.st_mode);
        return TCarga::Rechazado;
    }
    if (static_cast<unsigned long long>(datos.st_size) > limite) {
        motivo = kMensajeDemasiadoGrande;
        return TCarga::Rechazado;
    }
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        motivo = TextoDelError(errno);
        return errno == ENOENT ? TCarga::NoExiste : TCarga::Rechazado;
    }
    TCarga carga = TCarga::Leido;
    if (::fstat(fd, &datos) != 0 || !S_ISREG(datos.st_mode)) {
        motivo = NoEsUnArchivoComun(datos.st_mode);
        carga = TCarga::Rechazado;
    }
    char bloque[1 << 16];
    while (carga == TCarga::Leido) {
        const ssize_t leidos = ::read(fd, bloque, sizeof bloque);
        if (leidos > 0) {
            texto.append(bloque, static_cast<size_t>(leidos));
            if (texto.size() > limite) {
                motivo = kMensajeDemasiadoGrande;
                carga = TCarga::Rechazado;
            }
        } else if (leidos == 0) {
            break;
        } else if (errno != EINTR) {
            motivo = TextoDelError(errno);
            carga = TCarga::Rechazado;
        }
    }
    ::close(fd);
    if (carga != TCarga::Leido) texto.clear();
    return carga;
}

// The document keeps the text as the file has it, and only what the program
// reads and writes is looked at line by line. SimpleIni, which the program used
// before, rewrote the whole file from what it understood, and so lost lines that
// are no entry, later copies of a key and anything after a NUL byte.
//
// Loading makes one pass over the text, whatever its line ends, and records
// only the sections and the first entry of each key, as offsets into the text,
// so that a file of 4 MB of bare line ends costs no more than its own bytes. The
// lines the program changes or adds are kept apart, and put in their places when
// the file is written: every other byte goes out as it came in.
struct TArchivoIni::Datos {
    static constexpr uint32_t kNinguna = 0xFFFFFFFFu;
    // An entry's number with this bit is one of `nuevas`, without it one of `entradas`.
    static constexpr uint32_t kNueva = 0x80000000u;
    // Where the sections the program adds go: after everything else.
    static constexpr uint32_t kCola = 0xFFFFFFFFu;

    enum class TTipo : uint8_t { Otra, Comentario, Seccion, Entrada };
    enum class TFin : uint8_t { CrLf, Lf, Cr };

    // The first entry of a key in a section, as loaded: its line and its key.
    struct TEntrada {
        uint32_t seccion, inicio, largo, clave, largoClave;
    };
    // A line the program added, after the loaded line that ends at `despues` (0:
    // before the first one), or in the sections added at the end (kCola).
    struct TNueva {
        std::string texto;
        uint32_t despues;
        TTipo tipo;
        uint32_t seccion;
    };
    using TNuevas = std::list<TNueva>;
    struct TEntradaNueva {
        uint32_t seccion;
        std::string_view clave;  // into `nombres`
        TNuevas::iterator linea;
    };
    struct TSeccion {
        std::string_view nombre;  // as the file writes it, into the text or `nombres`
        // The end, line end included, of its last loaded entry, or of its last loaded
        // header while it has none: where a new entry of it goes.
        uint32_t ancla = kNinguna;
        bool anclaEsEntrada = false;
        bool cabecera = false;  // it has a header line
    };

    // An entry's key: its section, and its key as written, matched without regard
    // to case.
    struct TLlave {
        uint32_t seccion;
        std::string_view clave;
    };
    static size_t Dispersion(const TLlave& llave) noexcept {
        // Eight bytes at a time, each with its 0x20 bit set: that folds case, and
        // keys equal without regard to case hash alike.
        constexpr uint64_t kMezcla = 0x9E3779B97F4A7C15ull;
        uint64_t h = (llave.seccion + 1) * kMezcla ^ llave.clave.size();
        for (size_t i = 0; i < llave.clave.size(); i += 8) {
            uint64_t palabra = 0;
            std::memcpy(&palabra, llave.clave.data() + i, std::min<size_t>(8, llave.clave.size() - i));
            h = (h ^ (palabra | 0x2020202020202020ull)) * kMezcla;
            h ^= h >> 29;
        }
        return static_cast<size_t>(h);
    }
    static bool Iguales(const TLlave& a, const TLlave& b) noexcept {
        return a.seccion == b.seccion && a.clave.size() == b.clave.size() &&
               std::equal(a.clave.begin(), a.clave.end(), b.clave.begin(),
                          [](char x, char y) { return Minuscula(x) == Minuscula(y); });
    }

    // Numbers looked up by their key, four bytes each: open addressing, never more
    // than half full.
    struct TIndice {
        std::vector<uint32_t> lugares;
        size_t usados = 0;

        template <class FLlave>
        uint32_t Buscar(const TLlave& llave, const FLlave& llaveDe) const {
            if (lugares.empty()) return kNinguna;
            const size_t mascara = lugares.size() - 1;
            for (size_t i = Dispersion(llave) & mascara;; i = (i + 1) & mascara) {
                const uint32_t n = lugares[i];
                if (n == kNinguna || Iguales(llaveDe(n), llave)) return n;
            }
        }
        // The number under `llave`; `nuevo` when there was none, which then is.
        template <class FLlave>
        uint32_t Agregar(const TLlave& llave, uint32_t nuevo, const FLlave& llaveDe) {
            if ((usados + 1) * 2 > lugares.size()) Crecer(llaveDe);
            const size_t mascara = lugares.size() - 1;
            for (size_t i = Dispersion(llave) & mascara;; i = (i + 1) & mascara) {
                uint32_t& n = lugares[i];
                if (n == kNinguna) {
                    ++usados;
                    return n = nuevo;
                }
                if (Iguales(llaveDe(n), llave)) return n;
            }
        }
        template <class FLlave>
        void Crecer(const FLlave& llaveDe) {
            std::vector<uint32_t> anteriores(std::max<size_t>(16, lugares.size() * 2), kNinguna);
            anteriores.swap(lugares);
            const size_t mascara = lugares.size() - 1;
            for (const uint32_t n : anteriores) {
                if (n == kNinguna) continue;
                size_t i = Dispersion(llaveDe(n)) & mascara;
                while (lugares[i] != kNinguna) i = (i + 1) & mascara;
                lugares[i] = n;
            }
        }
    };

    std::string fuente;  // the text loaded, without a byte-order mark
    // The text began with a UTF-8 byte-order mark, which goes back where it was.
    bool marca = false;
    // The line end the lines the program writes take: the one most of the loaded
    // lines have (CR LF when none has one, or on a tie with it; then LF).
    TFin fin = TFin::CrLf;
    // The last loaded line, without its end: whether a new section needs a blank
    // line before it.
    std::string_view ultimaLinea;
    bool conLineas = false;

    // The first section is "", before any header.
    std::vector<TSeccion> secciones{TSeccion{}};
    TIndice indiceSecciones;
    std::vector<uint32_t> ordenCabeceras;  // the sections with a header, as their first comes
    std::vector<TEntrada> entradas;
    std::vector<TEntradaNueva> entradasNuevas;
    TIndice indiceEntradas;
    // The loaded entries the program wrote, by number, with their new text.
    std::unordered_map<uint32_t, std::string> reescritas;
    // The added lines, in the order they go out: by `despues`, then as added.
    TNuevas nuevas;
    // The last added entry of a section, or its last added header while it has no
    // entry: where its next one goes, instead of its `ancla`.
    std::unordered_map<uint32_t, TNuevas::iterator> ultimasNuevas;
    std::deque<std::string> nombres;  // the names of what the program added
    // The section asked for last, which is mostly the one asked for next.
    mutable uint32_t pedida = 0;

    // `texto` is the whole text, without a byte-order mark.
    explicit Datos(std::string texto = {}) : fuente(std::move(texto)) { Cargar(); }

    TLlave LlaveDeSeccion(uint32_t n) const { return TLlave{0, secciones[n].nombre}; }
    TLlave LlaveDeEntrada(uint32_t n) const {
        if (n & kNueva) {
            const TEntradaNueva& e = entradasNuevas[n & ~kNueva];
            return TLlave{e.seccion, e.clave};
        }
        const TEntrada& e = entradas[n];
        return TLlave{e.seccion, std::string_view(fuente).substr(e.clave, e.largoClave)};
    }

    // The index of a section, by its name in any case; nothing when it has none.
    std::optional<uint32_t> Seccion(std::string_view nombre) const {
        if (Iguales(LlaveDeSeccion(pedida), {0, nombre})) return pedida;
        const uint32_t n = indiceSecciones.Buscar(TLlave{0, nombre}, [this](uint32_t i) { return LlaveDeSeccion(i); });
        if (n == kNinguna) return std::nullopt;
        return pedida = n;
    }

    // `nombre` must outlive the document: a view into the text or into `nombres`.
    uint32_t SeccionCreada(std::string_view nombre) {
        if (Iguales(LlaveDeSeccion(pedida), {0, nombre})) return pedida;
        if (indiceSecciones.usados == 0)  // the first section, "", is in the index too
            indiceSecciones.Agregar(TLlave{0, {}}, 0, [this](uint32_t i) { return LlaveDeSeccion(i); });
        const auto nueva = static_cast<uint32_t>(secciones.size());
        const uint32_t n =
            indiceSecciones.Agregar(TLlave{0, nombre}, nueva, [this](uint32_t i) { return LlaveDeSeccion(i); });
        if (n == nueva) secciones.push_back(TSeccion{nombre});
        return pedida = n;
    }

    // An entry's key, as written: the text before its first "=", trimmed.
    static std::string_view ClaveDe(std::string_view texto) {
        const std::string_view t = Recortar(texto);
        return Recortar(t.substr(0, t.find('=')));
    }

    // What a line is: a header's name, or an entry's key, comes in `nombre`.
    static TTipo Clasificar(std::string_view texto, std::string_view& nombre) {
        const std::string_view t = Recortar(texto);
        if (t.empty()) return TTipo::Otra;
        if (t.front() == ';' || t.front() == '#') return TTipo::Comentario;
        if (t.front() == '[' && t.find(']') != std::string_view::npos) {
            nombre = Recortar(t.substr(1, t.find(']') - 1));
            return TTipo::Seccion;
        }
        if (const size_t igual = t.find('='); igual != std::string_view::npos) {
            nombre = Recortar(t.substr(0, igual));
            if (!nombre.empty()) return TTipo::Entrada;
        }
        return TTipo::Otra;
    }

    void Cargar() {
        if (fuente.size() >= kNueva) throw std::length_error("El archivo es demasiado grande");
        const std::string_view texto = fuente;
        const size_t n = texto.size();
        // An entry takes at least "k=" and a line end, a header "[]" and one.
        // Reserved once, so that no list ever has two copies of itself; what they
        // do not fill is never touched.
        entradas.reserve(n / 3 + 1);
        secciones.reserve(n / 3 + 2);
        ordenCabeceras.reserve(n / 3 + 1);
        uint32_t seccion = 0;
        size_t finales[3] = {};
        // A line ends at an LF, a CR, or a CR LF; the last one may have no end.
        for (size_t inicio = 0; inicio < n;) {
            size_t fin = inicio;
            while (fin < n && texto[fin] != '\n' && texto[fin] != '\r') ++fin;
            size_t siguiente = fin;
            if (fin < n) {
                const bool crLf = texto[fin] == '\r' && fin + 1 < n && texto[fin + 1] == '\n';
                ++finales[static_cast<int>(crLf ? TFin::CrLf : texto[fin] == '\n' ? TFin::Lf : TFin::Cr)];
                siguiente = fin + (crLf ? 2 : 1);
            }
            const std::string_view linea = texto.substr(inicio, fin - inicio);
            std::string_view nombre;
            switch (Clasificar(linea, nombre)) {
                case TTipo::Seccion: {
                    seccion = SeccionCreada(nombre);
                    TSeccion& s = secciones[seccion];
                    if (!s.cabecera) ordenCabeceras.push_back(seccion);
                    s.cabecera = true;
                    // A header follows the last entry of its section only while it has none.
                    if (!s.anclaEsEntrada) s.ancla = static_cast<uint32_t>(siguiente);
                    break;
                }
                case TTipo::Entrada: {
                    const auto numero = static_cast<uint32_t>(entradas.size());
                    // A later copy of a key is not recorded: the first one is read and written.
                    if (indiceEntradas.Agregar(TLlave{seccion, nombre}, numero,
                                               [this](uint32_t i) { return LlaveDeEntrada(i); }) == numero)
                        entradas.push_back(TEntrada{
                            seccion, static_cast<uint32_t>(inicio), static_cast<uint32_t>(linea.size()),
                            static_cast<uint32_t>(nombre.data() - texto.data()), static_cast<uint32_t>(nombre.size())});
                    secciones[seccion].ancla = static_cast<uint32_t>(siguiente);
                    secciones[seccion].anclaEsEntrada = true;
                    break;
                }
                default: break;
            }
            ultimaLinea = linea;
            conLineas = true;
            inicio = siguiente;
        }
        const size_t crLf = finales[0], lf = finales[1], cr = finales[2];
        fin = crLf >= lf && crLf >= cr ? TFin::CrLf : lf >= cr ? TFin::Lf : TFin::Cr;
    }

    std::string_view FinDeLinea() const { return fin == TFin::CrLf ? "\r\n" : fin == TFin::Lf ? "\n" : "\r"; }

    uint32_t Entrada(std::string_view seccion, std::string_view clave) const {
        const auto s = Seccion(seccion);
        if (!s) return kNinguna;
        return indiceEntradas.Buscar(TLlave{*s, clave}, [this](uint32_t i) { return LlaveDeEntrada(i); });
    }

    // An entry's line as it is now, without its end.
    std::string_view TextoDe(uint32_t n) const {
        if (n & kNueva) return entradasNuevas[n & ~kNueva].linea->texto;
        if (const auto r = reescritas.find(n); r != reescritas.end()) return r->second;
        const TEntrada& e = entradas[n];
        return std::string_view(fuente).substr(e.inicio, e.largo);
    }

    std::optional<std::string_view> Valor(std::string_view seccion, std::string_view clave) const {
        const uint32_t n = Entrada(seccion, clave);
        if (n == kNinguna) return std::nullopt;
        const std::string_view t = Recortar(TextoDe(n));
        return Recortar(t.substr(t.find('=') + 1));
    }

    void Escribir(std::string_view seccion, std::string_view clave, const std::string& valor) {
        if (const uint32_t n = Entrada(seccion, clave); n != kNinguna) {
            std::string texto = std::string(ClaveDe(TextoDe(n))) + '=' + valor;
            if (n & kNueva)
                entradasNuevas[n & ~kNueva].linea->texto = std::move(texto);
            else
                reescritas[n] = std::move(texto);
            return;
        }
        // After the last entry of the section, or its last header; or a section of
        // its own at the end, a blank line apart.
        const auto existente = Seccion(seccion);
        uint32_t indice = existente.value_or(0);
        TNuevas::iterator donde = nuevas.begin();
        uint32_t despues = 0;
        if (const auto u = existente ? ultimasNuevas.find(indice) : ultimasNuevas.end(); u != ultimasNuevas.end()) {
            donde = std::next(u->second);
            despues = u->second->despues;
        } else if (existente && secciones[indice].ancla != kNinguna) {
            despues = secciones[indice].ancla;
            donde = std::find_if(nuevas.begin(), nuevas.end(), [&](const TNueva& l) { return l.despues >= despues; });
        } else if (!seccion.empty()) {
            if (!Recortar(UltimaLinea()).empty()) nuevas.push_back(TNueva{{}, kCola, TTipo::Otra, 0});
            const auto cabecera = Insertar(nuevas.end(), kCola, "[" + std::string(seccion) + "]", indice);
            indice = cabecera->seccion;
            donde = nuevas.end();
            despues = kCola;
        }
        Insertar(donde, despues, std::string(clave) + '=' + valor, indice);
    }

    // The last line of the document as it is now.
    std::string_view UltimaLinea() const {
        if (!nuevas.empty() && nuevas.back().despues >= fuente.size()) return nuevas.back().texto;
        return conLineas ? ultimaLinea : std::string_view();
    }

    // Puts a line the program writes before `donde`, sorted out as a loaded one
    // in section `seccion`, and records it.
    TNuevas::iterator Insertar(TNuevas::iterator donde, uint32_t despues, std::string texto, uint32_t seccion) {
        const auto linea = nuevas.insert(donde, TNueva{std::move(texto), despues, TTipo::Otra, seccion});
        std::string_view nombre;
        linea->tipo = Clasificar(linea->texto, nombre);
        if (linea->tipo == TTipo::Seccion) {
            const uint32_t s = linea->seccion = SeccionCreada(nombres.emplace_back(nombre));
            if (!secciones[s].cabecera) ordenCabeceras.push_back(s);
            secciones[s].cabecera = true;
            // A header follows the last entry of its section only while it has none.
            const auto u = ultimasNuevas.find(s);
            if (u != ultimasNuevas.end()) {
                if (u->second->tipo == TTipo::Seccion) u->second = linea;
            } else if (!secciones[s].anclaEsEntrada) {
                ultimasNuevas.emplace(s, linea);
            }
        } else if (linea->tipo == TTipo::Entrada) {
            const auto numero = static_cast<uint32_t>(entradasNuevas.size()) | kNueva;
            const std::string_view clave = nombres.emplace_back(nombre);
            entradasNuevas.push_back(TEntradaNueva{seccion, clave, linea});
            if (indiceEntradas.Agregar(TLlave{seccion, clave}, numero,
                                       [this](uint32_t i) { return LlaveDeEntrada(i); }) != numero)
                entradasNuevas.pop_back();
            ultimasNuevas.insert_or_assign(seccion, linea);
        }
        return linea;
    }

    // The length of the line end at `posicion` of the text.
    size_t LargoDelFin(size_t posicion) const {
        if (posicion >= fuente.size()) return 0;
        if (fuente[posicion] == '\r') return posicion + 1 < fuente.size() && fuente[posicion + 1] == '\n' ? 2 : 1;
        return fuente[posicion] == '\n' ? 1 : 0;
    }

    std::string Texto() const {
        const std::string_view texto = fuente;
        const std::string_view finDeLinea = FinDeLinea();
        // The loaded lines the program wrote, by where they start, and their numbers.
        std::vector<std::pair<uint32_t, uint32_t>> cambiadas;
        cambiadas.reserve(reescritas.size());
        size_t largo = texto.size() + 3;
        for (const auto& [n, nuevo] : reescritas) {
            cambiadas.emplace_back(entradas[n].inicio, n);
            largo += nuevo.size() + finDeLinea.size();
        }
        std::sort(cambiadas.begin(), cambiadas.end());
        for (const TNueva& l : nuevas) largo += l.texto.size() + finDeLinea.size();

        std::string salida(marca ? kMarcaUtf8 : std::string_view());
        salida.reserve(largo);
        size_t hecho = 0;
        bool abierta = false;  // what went out last is a loaded line without its end
        const auto copiar = [&](size_t hasta) {
            if (hasta <= hecho) return;
            salida.append(texto.substr(hecho, hasta - hecho));
            abierta = texto[hasta - 1] != '\n' && texto[hasta - 1] != '\r';
            hecho = hasta;
        };
        const auto escribir = [&](std::string_view linea) {
            if (abierta) salida += finDeLinea;
            salida += linea;
            salida += finDeLinea;
            abierta = false;
        };
        auto cambiada = cambiadas.begin();
        auto nueva = nuevas.begin();
        while (cambiada != cambiadas.end() || nueva != nuevas.end()) {
            const size_t enNueva = nueva == nuevas.end() ? SIZE_MAX : std::min<size_t>(nueva->despues, texto.size());
            if (cambiada == cambiadas.end() || enNueva <= cambiada->first) {
                copiar(enNueva);
                escribir(nueva->texto);
                ++nueva;
            } else {
                const TEntrada& e = entradas[cambiada->second];
                copiar(e.inicio);
                escribir(reescritas.at(cambiada->second));
                hecho = e.inicio + e.largo + LargoDelFin(e.inicio + e.largo);
                ++cambiada;
            }
        }
        copiar(texto.size());
        return salida;
    }
};

TArchivoIni::TArchivoIni() : datos_(std::make_unique<Datos>()) {}
TArchivoIni::~TArchivoIni() = default;
TArchivoIni::TArchivoIni(TArchivoIni&&) noexcept = default;
TArchivoIni& TArchivoIni::operator=(TArchivoIni&&) noexcept = default;

TCarga TArchivoIni::Leer(const std::string& ruta, std::string* motivo, const char* demasiadoGrande) {
    std::string texto, razon;
    TCarga carga = LeerArchivo(ruta, kTamanoMaximoProyecto, texto, razon);
    if (carga == TCarga::Rechazado && razon == kMensajeDemasiadoGrande) razon = demasiadoGrande;
    Tomar(std::move(texto));
    if (carga != TCarga::Leido && motivo) *motivo = razon;
    return carga;
}

void TArchivoIni::CargarTexto(std::string_view texto) { Tomar(std::string(texto)); }

void TArchivoIni::Tomar(std::string texto) {
    const bool marca = std::string_view(texto).substr(0, kMarcaUtf8.size()) == kMarcaUtf8;
    if (marca) texto.erase(0, kMarcaUtf8.size());
    datos_ = std::make_unique<Datos>(std::move(texto));
    datos_->marca = marca;
}

bool TArchivoIni::Tiene(std::string_view seccion, std::string_view clave) const {
    return datos_->Entrada(seccion, clave) != Datos::kNinguna;
}

std::optional<std::string> TArchivoIni::Texto(std::string_view seccion, std::string_view clave) const {
    const auto valor = datos_->Valor(seccion, clave);
    if (!valor) return std::nullopt;
    return std::string(*valor);
}

std::vector<std::string> TArchivoIni::Secciones() const {
    std::vector<std::string> secciones;
    for (const uint32_t s : datos_->ordenCabeceras) secciones.push_back(Minusculas(datos_->secciones[s].nombre));
    return secciones;
}

bool TArchivoIni::AlgunaSeccion(const std::function<bool(std::string_view)>& cumple) const {
    std::string nombre;
    for (const uint32_t s : datos_->ordenCabeceras) {
        nombre.assign(datos_->secciones[s].nombre);
        for (char& c : nombre) c = Minuscula(c);
        if (cumple(nombre)) return true;
    }
    return false;
}

std::string_view TArchivoIni::Leido() const { return datos_->fuente; }

double TArchivoIni::LeerReal(std::string_view seccion, std::string_view clave, double porDefecto) const {
    const auto valor = datos_->Valor(seccion, clave);
    return valor ? LeerRealIni(*valor).value_or(porDefecto) : porDefecto;
}

int TArchivoIni::LeerEntero(std::string_view seccion, std::string_view clave, int porDefecto) const {
    const auto valor = datos_->Valor(seccion, clave);
    return valor ? LeerEnteroIni(*valor).value_or(porDefecto) : porDefecto;
}

bool TArchivoIni::LeerBooleano(std::string_view seccion, std::string_view clave, bool porDefecto) const {
    return LeerEntero(seccion, clave, porDefecto ? 1 : 0) != 0;
}

bool TArchivoIni::EscribirReal(std::string_view seccion, std::string_view clave, double valor) {
    if (!std::isfinite(valor)) return false;
    datos_->Escribir(seccion, clave, RealComoTextoIni(valor));
    return true;
}

void TArchivoIni::EscribirEntero(std::string_view seccion, std::string_view clave, int valor) {
    datos_->Escribir(seccion, clave, std::to_string(valor));
}

void TArchivoIni::EscribirBooleano(std::string_view seccion, std::string_view clave, bool valor) {
    datos_->Escribir(seccion, clave, valor ? "1" : "0");
}

std::string TArchivoIni::Texto() const { return datos_->Texto(); }

void TArchivoIni::Guardar(const std::string& ruta) const {
    const std::string texto = Texto();
    // A save never makes a file that would not open again.
    if (texto.size() > kTamanoMaximoProyecto)
        throw TErrorArchivo("No se pudo guardar \"" + ruta + "\": tendría " + std::to_string(texto.size()) +
                            " bytes, más de los " + std::to_string(kTamanoMaximoProyecto) +
                            " que se pueden abrir; el archivo anterior queda como estaba");
    ReemplazarArchivo(ruta, texto);
}

std::string RealComoTextoIni(double valor) {
    if (std::isnan(valor)) return "NAN";
    if (std::isinf(valor)) return valor < 0 ? "-INF" : "INF";
    if (valor == 0) return "0";  // and not "-0"

    // Fifteen digits keep ordinary files as they have always been written; the few
    // numbers they do not bring back get the digits they need.
    std::string texto;
    for (int cifras = 15; cifras <= 17; ++cifras) {
        texto = RealGeneral(valor, cifras);
        double leido = 0;
        const auto [usados, error] = LeerReal(texto, leido);
        if (error == std::errc{} && usados == texto.size() && leido == valor) break;
    }
    const std::string_view numero = texto;
    const auto e = numero.find('e');
    if (e == std::string_view::npos) return std::string(numero);

    // "1.5e+20" → "1.5E20", "1e-05" → "1E-5".
    std::string resultado(numero.substr(0, e));
    resultado += 'E';
    std::string_view exponente = numero.substr(e + 1);
    if (exponente.front() == '-') resultado += '-';
    exponente.remove_prefix(1);
    while (exponente.size() > 1 && exponente.front() == '0') exponente.remove_prefix(1);
    resultado += exponente;
    return resultado;
}

std::optional<double> LeerRealIni(std::string_view texto) {
    const auto numero = PrepararNumero(texto, true);
    if (!numero) return std::nullopt;
    double valor = 0;
    const auto [usados, error] = LeerReal(*numero, valor);
    if (error != std::errc{} || usados != numero->size()) return std::nullopt;
    return valor;
}

}  // namespace brovel

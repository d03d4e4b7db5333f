// Scripts of a person's actions on the slope and runoff windows, written by a
// seeded generator, and played on the forms' module as the page plays them. A
// script is a list of actions, each a JSON array: the action's name, then its
// arguments (texts, whole numbers, true/false), as tests/AccionesDeFormas.cpp
// reads them for the native forms. ["secuencia"] starts with new forms.
//
// The bytes of a file to open travel as a text whose characters are the bytes.

// A small generator of 32-bit numbers (mulberry32): the same seed, the same script.
export function generador(semilla) {
  let s = semilla >>> 0;
  const siguiente = () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return {
    real: siguiente,
    entero: (n) => Math.floor(siguiente() * n),
    uno: (lista) => lista[Math.floor(siguiente() * lista.length)],
    si: (p) => siguiente() < p,
  };
}

// Texts that are not numbers, or are numbers in the forms' less usual ways: a lone
// decimal comma, numbers below a double's normal range (read as 0), past its range.
const TEXTOS_RAROS = [
  '9x', '15,5', 'abc', '', '-', '1,5,5', '1.5,5', ',', '.', '1e', 'e5', '0x10', '--1', '1..2', '١',
  '1e-310', '-1e-310', '4.9e-324', '2.2250738585072014e-308', '2.225e-308', '1e-320', '1e-400',
  '1e400', '-1e400', '0', '-0', '0,0', '+3', '.5', '5.', '1E+4', '1e-5',
  '0,0001', '99999999999', '12.3456789', '123456.789', '-7.5', '1e6', '0.00049',
  // Near a double's largest, where the model overflows at a step that depends on
  // the width of long double: only with BROVEL_EXTREMOS=1.
  ...(globalThis.process?.env.BROVEL_EXTREMOS === '1' ? ['1.7976931348623157e308', '1e300'] : []),
];

// A number as a person could write it: as JavaScript writes it, or with a comma.
function escrito(r, x) {
  const t = r.si(0.5) ? String(x) : Number(x.toPrecision(r.uno([1, 3, 6, 15, 17]))).toString();
  return r.si(0.2) && !t.includes('e') ? t.replace('.', ',') : t;
}

// A text to type into a field with range `minimo`..`maximo` (null: none above).
function textoPara(r, campo) {
  const { minimo, maximo } = campo;
  const tope = maximo ?? 1e6;
  switch (r.entero(6)) {
    case 0:
      return r.uno(TEXTOS_RAROS);
    case 1: // a limit, as its table writes it or just past it
    {
      const limite = r.si(0.5) || maximo === null ? minimo : maximo;
      const paso = r.uno([0, 0, 1e-15, 1e-9, 1e-3, 1]) * (r.si(0.5) ? 1 : -1) * Math.max(Math.abs(limite), 1);
      return escrito(r, limite + paso);
    }
    case 2: // inside the range, with some decimals
      return (minimo + r.real() * (tope - minimo)).toFixed(r.entero(7)).replace('.', r.si(0.15) ? ',' : '.');
    case 3: // any size
      return escrito(r, (r.si(0.2) ? -1 : 1) * r.real() * 10 ** (r.entero(30) - 15));
    case 4: // a whole number near the range
      return String(Math.round(minimo + (r.real() * 1.4 - 0.2) * (tope - minimo)));
    default:
      return escrito(r, minimo + r.real() * (tope - minimo));
  }
}

// The project a new form saves, changed here and there as a person or another
// program could leave it.
function proyectoPara(r, base) {
  const lineas = base.split('\r\n');
  const cambios = r.entero(4);
  for (let k = 0; k < cambios; k++) {
    const i = r.entero(lineas.length);
    const igual = lineas[i].indexOf('=');
    if (igual < 0) continue;
    switch (r.entero(5)) {
      case 0: lineas.splice(i, 1); break;
      case 1: lineas[i] = `${lineas[i].slice(0, igual + 1)}${r.uno(TEXTOS_RAROS)}`; break;
      case 2: lineas[i] = `${lineas[i].slice(0, igual + 1)}${escrito(r, (r.real() - 0.2) * 10 ** (r.entero(8) - 3))}`; break;
      case 3: lineas[i] = `${lineas[i].slice(0, igual + 1)}${r.entero(40) - 5}`; break;
      default: lineas.splice(i, 0, 'Nota=escrita a mano');
    }
  }
  switch (r.entero(12)) {
    case 0: return 'Esto no es un proyecto';
    case 1: return '';
    case 2: return `[Geometria]\r\nLongitud=${r.uno(TEXTOS_RAROS)}\r\n`;
    default: return lineas.join('\r\n');
  }
}

// A script of `cantidad` actions, written while it is played on `ladera`, a new
// slope form of the module, so that each pick is one its lists have or just miss.
// `campos` is what `acciones_de_formas --campos` prints: each field's range.
export function escribirGuion(semilla, cantidad, ladera, campos, proyectoNuevo) {
  const r = generador(semilla);
  const definiciones = ladera.definiciones();
  const entradas = campos.ladera.filter((c) => !c.resultado);
  const entradasZ = campos.zumbrel.filter((c) => !c.resultado);
  const unidades = new Map(definiciones.campos.map((d) => [d.nombre, d.unidades.length]));
  const unidadesZ = new Map(definiciones.zumbrel.campos.map((d) => [d.nombre, d.unidades.length]));
  const guion = [];
  let abiertos = 0;
  const indiceEn = (items) => (r.si(0.1) ? r.uno([-1, items.length, items.length + 3]) : r.entero(Math.max(items.length, 1)));
  const acciones = [
    [24, () => {
      const c = r.uno(entradas);
      const texto = textoPara(r, c);
      return r.si(0.7) ? [['escribir', c.nombre, texto], ['salir', c.nombre]] : [['escribir', c.nombre, texto]];
    }],
    [10, () => {
      const c = r.uno(entradasZ);
      const texto = textoPara(r, c);
      return r.si(0.7) ? [['escribirZ', c.nombre, texto], ['salirZ', c.nombre]] : [['escribirZ', c.nombre, texto]];
    }],
    [3, () => [['salir', r.uno(entradas).nombre]]],
    [5, () => {
      const c = r.uno([...unidades.keys()]);
      return [['unidad', c, r.entero(unidades.get(c) + 1)]];
    }],
    [3, () => {
      const c = r.uno([...unidadesZ.keys()]);
      return [['unidadZ', c, r.entero(unidadesZ.get(c) + 1)]];
    }],
    [6, () => {
      const g = r.entero(definiciones.opciones.length);
      return [['opcion', g, r.entero(definiciones.opciones[g].length + 1)]];
    }],
    [3, () => {
      const g = r.entero(definiciones.zumbrel.opciones.length);
      return [['opcionZ', g, r.entero(definiciones.zumbrel.opciones[g].length + 1)]];
    }],
    [4, () => [['casilla', r.entero(definiciones.casillas.length), r.si(0.5)]]],
    [2, () => [['abstraccionZ', r.si(0.5)]]],
    [8, () => {
      const l = r.entero(definiciones.listas.length);
      return [['lista', l, indiceEn(ladera.estado().listas[l].items)]];
    }],
    [3, () => {
      const l = r.entero(definiciones.zumbrel.listas.length);
      return [['listaZ', l, indiceEn(ladera.estadoZ().listas[l].items)]];
    }],
    [6, () => [['pestana', r.entero(7)]]],
    [3, () => [['pestanaZ', r.entero(6)]]],
    [3, () => [['pulsar', r.uno(['Button1', 'btUsarZumbrel', 'btUsarZumbrel2'])]]],
    [2, () => [['volverDeZumbrel', r.uno(['btUsarZumbrel', 'btUsarZumbrel2'])]]],
    [4, () => [['elegirDeTabla', r.uno(campos.botones), r.entero(30), r.entero(8)]]],
    [2, () => [['elegirDeTablaZ', r.uno(campos.botonesZ), r.entero(30), r.entero(8)]]],
    [2, () => [['nuevo', r.entero(3)]]],
    [3, () => [['abrir', proyectoPara(r, proyectoNuevo), `s${semilla}-${++abiertos}.bvx`, r.entero(3)]]],
  ];
  const total = acciones.reduce((s, [peso]) => s + peso, 0);
  while (guion.length < cantidad) {
    let elegido = r.entero(total);
    const [, accion] = acciones.find(([peso]) => (elegido -= peso) < 0);
    for (const a of accion()) {
      if (guion.length >= cantidad) break;
      guion.push(a);
      hacer(ladera, a);
    }
  }
  return guion;
}

// Plays one action on the module's slope form, as the page passes it.
export function hacer(ladera, [accion, ...a]) {
  switch (accion) {
    case 'abrir':
      ladera.abrir(Uint8Array.from(a[0], (c) => c.charCodeAt(0)), a[1], a[2]);
      break;
    case 'pestanaZ':
    case 'escribirZ': case 'salirZ': case 'unidadZ': case 'opcionZ': case 'abstraccionZ': case 'listaZ':
    case 'elegirDeTablaZ':
    case 'escribir': case 'salir': case 'unidad': case 'opcion': case 'casilla': case 'lista': case 'pestana':
    case 'pulsar': case 'volverDeZumbrel': case 'elegirDeTabla': case 'nuevo':
      ladera[accion](...a);
      break;
    default:
      throw new Error(`acción desconocida: ${accion}`);
  }
}

// What the page shows now, as the native driver prints it.
export function estado(ladera) {
  return { ladera: ladera.estado(), zumbrel: ladera.estadoZ() };
}

// The numbers written in a text, and the text around them.
const NUMERO = /[-+]?\d+(?:\.\d+)?(?:[eE][-+]?\d+)?/g;

// Whether two texts say the same, their numbers within a relative 1e-12: the model
// computes in long double, whose width is the machine's (80 bits here, 128 in
// WebAssembly), so a number written with all its digits may differ in the last.
export function mismoTexto(a, b, tolerancia = 1e-12) {
  if (a === b) return true;
  if (a.replace(NUMERO, '#') !== b.replace(NUMERO, '#')) return false;
  const x = a.match(NUMERO) ?? [];
  const y = b.match(NUMERO) ?? [];
  // A number shown with few decimals may also land on either side of a tie: one
  // unit of its last digit, written alike otherwise, is the same number.
  const ultimo = (n) => {
    const [mantisa, exponente = '0'] = n.split(/[eE]/);
    const decimales = (mantisa.split('.')[1] ?? '').length;
    return 10 ** (Number(exponente) - decimales);
  };
  return x.every((n, i) => {
    const [p, q] = [Number(n), Number(y[i])];
    if (p === q || Math.abs(p - q) <= tolerancia * Math.max(Math.abs(p), Math.abs(q))) return true;
    const u = ultimo(n);
    return u === ultimo(y[i]) && Math.abs(Math.abs(p - q) - u) <= u * 1e-9;
  });
}

// Where two states first differ: a path and both values; null when they are equal.
export function diferencia(a, b, ruta = '') {
  if (a === b) return null;
  if (typeof a === 'string' && typeof b === 'string' && mismoTexto(a, b)) return null;
  if (typeof a !== 'object' || typeof b !== 'object' || a === null || b === null || Array.isArray(a) !== Array.isArray(b))
    return { ruta, nativo: a, web: b };
  const claves = [...new Set([...Object.keys(a), ...Object.keys(b)])];
  for (const k of claves) {
    const d = diferencia(a[k], b[k], `${ruta}.${k}`);
    if (d) return d;
  }
  return null;
}

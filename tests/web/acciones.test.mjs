// The forms here and in the web module show the same after every action: seeded
// scripts of a person's actions (tests/web/acciones.mjs) are played on the module
// under Node and on the native forms (tests/AccionesDeFormas.cpp), and each
// field's text, unit and mark, the lists, options, status lines and error boxes
// are compared step by step. Run by CTest in the native build, with the module
// built in BROVEL_WEB and the native driver in BROVEL_ACCIONES.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { createRequire } from 'node:module';
import path from 'node:path';

import { diferencia, escribirGuion, estado, hacer } from './acciones.mjs';

const construido = process.env.BROVEL_WEB ?? path.resolve('build-web');
const nativo = process.env.BROVEL_ACCIONES ?? path.resolve('build/tests/bin/acciones_de_formas');
const SECUENCIAS = Number(process.env.BROVEL_SECUENCIAS ?? 200);
const ACCIONES = 30;

globalThis.__dirname = path.join(construido, 'modulo');
globalThis.require = createRequire(import.meta.url);
const { default: CrearModulo } = await import(path.join(construido, 'modulo', 'brovel.mjs'));
const modulo = await CrearModulo({ wasmBinary: readFileSync(path.join(construido, 'modulo', 'brovel.wasm')) });

const campos = JSON.parse(execFileSync(nativo, ['--campos'], { encoding: 'utf8' }));
const nueva = new modulo.Ladera();
const proyectoNuevo = Array.from(nueva.instantanea().proyecto, (c) => String.fromCharCode(c)).join('');
nueva.delete();

// Every script, then what the native forms show after each action of each.
function jugarNativo(guiones) {
  const carpeta = mkdtempSync(path.join(tmpdir(), 'acciones-'));
  try {
    const entrada = guiones.map((g) => [['secuencia'], ...g].map((a) => JSON.stringify(a)).join('\n')).join('\n');
    const salida = execFileSync(nativo, [carpeta], { input: `${entrada}\n`, encoding: 'utf8', maxBuffer: 1 << 30 });
    return salida.split('\n').filter((l) => l !== '').map((l) => JSON.parse(l));
  } finally {
    rmSync(carpeta, { recursive: true, force: true });
  }
}

test('el módulo y los formularios nativos muestran lo mismo tras cada acción', () => {
  const guiones = [];
  for (let s = 1; s <= SECUENCIAS; s++) {
    const ladera = new modulo.Ladera();
    guiones.push(escribirGuion(s, ACCIONES, ladera, campos, proyectoNuevo));
    ladera.delete();
  }
  const estados = jugarNativo(guiones);
  assert.equal(estados.length, SECUENCIAS * ACCIONES);
  let n = 0;
  for (const [i, guion] of guiones.entries()) {
    const ladera = new modulo.Ladera();
    try {
      for (const [paso, accion] of guion.entries()) {
        hacer(ladera, accion);
        const d = diferencia(estados[n++], estado(ladera));
        if (d) {
          const hechas = guion.slice(0, paso + 1).map((a) => `  ${JSON.stringify(a).slice(0, 200)}`).join('\n');
          assert.fail(`semilla ${i + 1}, paso ${paso + 1}: distinto en ${d.ruta}\n` +
            `  nativo: ${JSON.stringify(d.nativo)}\n  web:    ${JSON.stringify(d.web)}\nacciones:\n${hechas}`);
        }
      }
    } finally {
      ladera.delete();
    }
  }
});

// The comparison itself: a state changed in one place is told, with its path.
test('una diferencia se nombra por su lugar', () => {
  const a = { ladera: { campos: { euLt: { texto: '9', motivo: '' } }, errores: [] } };
  const b = structuredClone(a);
  assert.equal(diferencia(a, b), null);
  b.ladera.campos.euLt.motivo = 'x';
  assert.deepEqual(diferencia(a, b), { ruta: '.ladera.campos.euLt.motivo', nativo: '', web: 'x' });
  b.ladera.campos.euLt.motivo = '';
  b.ladera.errores.push('e');
  assert.equal(diferencia(a, b).ruta, '.ladera.errores.0');
  // Numbers in a text agree to 12 digits, the rest of it exactly.
  const c = { t: 'tendría 601029344833061 ordenadas' };
  assert.equal(diferencia(c, { t: 'tendría 601029344833060 ordenadas' }), null);
  assert.notEqual(diferencia(c, { t: 'tendría 601029344834061 ordenadas' }), null);
  assert.notEqual(diferencia(c, { t: 'tendrá 601029344833061 ordenadas' }), null);
  assert.equal(diferencia({ t: '9.844' }, { t: '9.845' }), null);
  assert.notEqual(diferencia({ t: '9.844' }, { t: '9.846' }), null);
  assert.notEqual(diferencia({ t: '9.844' }, { t: '9.8441' }), null);
  assert.notEqual(diferencia({ t: '1E-4' }, { t: '0' }), null);
});

// Every input field of both windows, typed at its limits as its table writes them
// and just past them: a limit passes, a number past it is refused with the range
// message. Ranges that follow other fields (the silt the modified silt starts
// from, the sand the silt leaves) are not the table's; the count of the curve's
// points is rewritten as the whole number it holds, so it is passed by one.
test('cada campo de entrada del módulo en sus límites y pasado ellos', () => {
  const variables = new Set(['euPlm', 'euPa']);
  const cuentas = new Set(['euCpcg']);
  // The range message of the window, or the field's own for the editors' fields.
  const FUERA = /fuera del rango permitido|is (below|above) the acceptable limit/;
  let probados = 0;
  for (const [ventana, escribir, salir, leer] of [['ladera', 'escribir', 'salir', 'estado'],
    ['zumbrel', 'escribirZ', 'salirZ', 'estadoZ']]) {
    for (const c of campos[ventana]) {
      if (c.resultado || variables.has(c.nombre)) continue;
      const paso = (v) => (cuentas.has(c.nombre) ? 1 : Math.max(Math.abs(v) * 1e-3, 10 ** -c.decimales));
      const casos = [[c.minimo, true], [c.minimo - paso(c.minimo), false]];
      if (c.maximo !== null) casos.push([c.maximo, true], [c.maximo + paso(c.maximo), false]);
      for (const [valor, dentro] of casos) {
        const ladera = new modulo.Ladera();
        try {
          const texto = String(Number(valor.toPrecision(15)));
          ladera[escribir](c.nombre, texto);
          ladera[salir](c.nombre);
          const errores = ladera[leer]().errores.join('\n');
          assert.equal(!FUERA.test(errores), dentro, `${ventana} ${c.nombre} = ${texto}: ${errores}`);
        } finally {
          ladera.delete();
        }
      }
      ++probados;
    }
  }
  assert.ok(probados >= 50, `${probados} campos`);
});

// The page's side of the game's saves, run before the game starts (emscripten's --pre-js).
//
// The game reads and writes its "saves" folder (/saves) in the page's memory. Before it starts,
// this file reads what the browser's storage (IndexedDB) holds into that folder; afterwards it
// copies to the storage, file by file, only the files this tab changed: a put of each file it
// wrote, a delete of each it moved away. Nothing another tab stored is ever deleted or written
// over by a file this tab merely read.
//
// The database is the one earlier versions kept through emscripten's IDBFS (named after the
// folder, its store FILE_DATA, a record per file keyed by its path), in the same shape, so that
// saves stored by an earlier version are read here and an earlier version reads these.
//
// Every announced point is stored first: a line the game prints while a copy is owed (the
// "Tomato Points: N" after a scoring save, "Saved slot N!" after SAVE) is held until the copy
// holding that save has completed, then written in order. When the copy fails, the success
// lines held for it are never written; the game hears of the failure (keep() answers why
// copies fail, the game's next write fails with it) and shows NOT SAVING, as a desktop does on
// a full disk. Copies are coalesced: one in flight, the next started as soon as it ends.
//
// One tab saves at a time on every origin: with Web Locks where the browser has them, and where
// it has none (plain http at a name other than localhost) with a lease of the page's own, a
// record in the same store that the saving tab renews every second and checks in the very
// transaction of each copy. A tab that waits takes over when the saving tab goes: it reads what
// was stored, and the game keeps aside the stored save of the slot it plays before replacing it.
//
// Where the browser refuses storage or locks outright (site data blocked, a frame sandboxed
// without same-origin) the game plays and says it cannot keep saves here; EXPORT still works.
//
// It also carries files in and out by hand for the saves panel's EXPORT and IMPORT. (One thing
// more, not about saves, lives here because this is the page's only code that runs inside the
// game's module: the renderer an address such as "?renderer=opengles2" asks for, for measuring.)

Module.pulpslingSaves = (() => {
  const FOLDER = '/saves';
  const DATABASE = FOLDER, VERSION = 21, STORE = 'FILE_DATA';  // IDBFS's names
  // The lease: a record without a "timestamp", so IDBFS's index (and an earlier version) never
  // takes it for a file.
  const LEASE = 'pulpsling:saving-tab';
  const LEASE_MS = 4000, RENEW_MS = 1000;
  const LOCK_NAME = 'pulpsling-saves';
  // The lines that say a write succeeded: never written after a copy that failed.
  const SUCCESS = /^(Saved slot \d+!|Created new save in slot \d+!|Customization saved!|Imported .* into slot \d+\.)$/;

  const saves = {
    // 1: this tab saves; 0: another tab does; -2: what is stored could not be read, so nothing
    // may be written over it; -3: this browser keeps no storage for the page here.
    lock: 0,
    news: 0,        // for the game: 1 when this tab took over the saving, 2 when it lost it
    failing: null,  // why the newest copy failed; null while copies work
    persistRefused: false,  // the browser would not promise to keep the site's data
    picked: null,   // {name, bytes} picked for IMPORT, until the game takes it
    copies: 0,      // copies completed, for measuring
  };
  const me = Math.random().toString(36).slice(2) + Date.now().toString(36);
  let db = null;
  let usesLease = false;
  let known = new Map();  // name -> bytes, as this tab knows the storage holds them

  // --- The lines the game prints, held while a copy is owed.
  const held = [];  // {copy, line, error}
  let owed = 0;        // the newest copy asked for
  let completed = 0;   // the newest copy that ended
  let inFlight = 0;    // the copy under way, 0 for none
  let strictNext = false;
  const print = Module.print || ((line) => console.log(line));
  const printErr = Module.printErr || ((line) => console.warn(line));
  // What became of each success line, in the order printed, for the screen to show the same
  // (onScreen below): {decided, shown}.
  const successes = [];
  function say(line, error) {
    const success = !error && SUCCESS.test(line) ? {decided: false, shown: false} : null;
    if (success) successes.push(success);
    if (owed > completed) {
      held.push({copy: owed, line, error, success});
    } else {
      (error ? printErr : print)(line);
      if (success) Object.assign(success, {decided: true, shown: true});
    }
  }
  // For a line the game shows on screen: 1 it shows, 2 it waits for its copy, 0 never (its copy
  // failed). The game asks of its lines in the order it printed them.
  saves.onScreen = (line) => {
    if (!SUCCESS.test(line) || !successes.length) return 1;
    if (!successes[0].decided) return 2;
    return successes.shift().shown ? 1 : 0;
  };
  Module.print = (line) => say(line, false);
  Module.printErr = (line) => say(line, true);

  // The lines held for the copies up to `upTo`, as they ended: after a failed copy its success
  // lines are never written; after a copy another tab's lease stopped, none of its own lines
  // are (its points were never stored: this tab no longer saves, and says so).
  function release(upTo, failed, lost = false) {
    while (held.length && held[0].copy <= upTo) {
      const {line, error, success} = held.shift();
      const shown = !(failed && !error && (lost || SUCCESS.test(line)));
      if (shown) {
        (error ? printErr : print)(line);
      }
      if (success) Object.assign(success, {decided: true, shown});
    }
  }

  // --- The folder in memory against what is stored.
  function folderNow() {
    const files = new Map();
    for (const name of FS.readdir(FOLDER)) {
      const path = `${FOLDER}/${name}`;
      if (name === '.' || name === '..' || name.includes('.tmp-') || !FS.isFile(FS.stat(path).mode)) {
        continue;  // a temporary lives only inside one write, between two frames never
      }
      files.set(name, FS.readFile(path));
    }
    return files;
  }

  function same(a, b) {
    if (a.length !== b.length) return false;
    for (let i = 0; i < a.length; i++) {
      if (a[i] !== b[i]) return false;
    }
    return true;
  }

  function leaseOurs(record) {
    return !record || record.owner === me || record.until < Date.now();
  }

  // Why a failed transaction failed, in words a player may read after "NOT SAVING: ".
  function reason(error) {
    const name = error && error.name;
    if (name === 'QuotaExceededError') return "the browser's storage is full";
    return `the browser refused storage: ${name || error || 'unknown error'}`;
  }

  // What this tab wrote and the storage does not hold yet: files to put, names to delete.
  function changes() {
    const files = folderNow();
    return {puts: [...files].filter(([name, bytes]) => !known.has(name) || !same(known.get(name), bytes)),
            deletes: [...known.keys()].filter((name) => !files.has(name))};
  }
  saves.unstored = () => {
    const {puts, deletes} = changes();
    return puts.length + deletes.length > 0;
  };

  function copy(number, strict) {
    inFlight = number;
    const {puts, deletes} = changes();
    let lost = false;
    const ended = (problem) => {
      inFlight = 0;
      completed = number;
      if (!problem) {
        for (const [name, bytes] of puts) known.set(name, bytes);
        for (const name of deletes) known.delete(name);
        saves.failing = null;
        saves.copies++;
      } else if (lost) {
        loseSaving();
      } else {
        saves.failing = problem;
      }
      release(number, Boolean(problem), lost);
      if (owed > completed && saves.lock === 1) {
        const again = strictNext;
        strictNext = false;
        copy(owed, again);
      } else if (owed > completed) {
        completed = owed;  // this tab no longer saves: nothing is owed
        release(owed, true, true);
      }
    };
    if (!puts.length && !deletes.length) {
      Promise.resolve().then(() => ended(null));
      return;
    }
    let transaction;
    try {
      transaction = db.transaction(STORE, 'readwrite', {durability: strict ? 'strict' : 'default'});
    } catch (error) {
      Promise.resolve().then(() => ended(reason(error)));
      return;
    }
    const store = transaction.objectStore(STORE);
    const write = () => {
      for (const [name, bytes] of puts) {
        const path = `${FOLDER}/${name}`;
        store.put({timestamp: new Date(), mode: FS.stat(path).mode, contents: bytes}, path);
      }
      for (const name of deletes) store.delete(`${FOLDER}/${name}`);
    };
    if (usesLease) {
      // The lease is checked, and renewed, in the copy's own transaction: a tab whose lease
      // another took over never writes.
      const asked = store.get(LEASE);
      asked.onsuccess = () => {
        if (asked.result && asked.result.owner !== me && asked.result.until >= Date.now()) {
          lost = true;
          transaction.abort();
          return;
        }
        store.put({owner: me, until: Date.now() + LEASE_MS}, LEASE);
        write();
      };
    } else {
      write();
    }
    transaction.oncomplete = () => ended(null);
    transaction.onabort = () => ended(lost ? 'another tab saves now' : reason(transaction.error));
  }

  let askedToPersist = false;
  function askToPersist() {
    askedToPersist = true;
    try {
      if (navigator.storage && navigator.storage.persist) {
        navigator.storage.persist().then((granted) => { saves.persistRefused = !granted; }, () => {
          saves.persistRefused = true;
        });
      }
    } catch (refused) {
      saves.persistRefused = true;
    }
  }

  // Asked after every write the game makes (now: an explicit save, flushed on a desktop, is
  // stored with strict durability). Answers why copies fail, or null while they work.
  saves.keep = (now) => {
    if (saves.lock === 0) {
      return 'another tab saves now';  // the game hears of it in its next frame
    }
    if (saves.lock !== 1) {
      return null;  // never asked: the game does not save then
    }
    if (!askedToPersist) askToPersist();
    if (inFlight) {
      owed = inFlight + 1;
      strictNext = strictNext || now;
    } else {
      owed = completed + 1;
      copy(owed, now);
    }
    return saves.failing;
  };

  saves.takeNews = () => {
    const news = saves.news;
    saves.news = 0;
    return news;
  };

  // --- Reading what is stored, into the folder in memory.
  function request(made) {
    return new Promise((resolve, reject) => {
      made.onsuccess = () => resolve(made.result);
      made.onerror = () => reject(made.error);
    });
  }

  function openDatabase() {
    return new Promise((resolve, reject) => {
      const opening = indexedDB.open(DATABASE, VERSION);  // throws where storage is refused
      opening.onupgradeneeded = () => {
        const made = opening.result;
        if (!made.objectStoreNames.contains(STORE)) {
          made.createObjectStore(STORE).createIndex('timestamp', 'timestamp', {unique: false});
        }
      };
      opening.onsuccess = () => resolve(opening.result);
      opening.onerror = () => reject(opening.error);
      opening.onblocked = () => reject(new Error('blocked'));
      setTimeout(() => reject(new Error('no answer')), 10000);  // a browser that never answers
    });
  }

  async function readStored() {
    const transaction = db.transaction(STORE, 'readonly');
    const store = transaction.objectStore(STORE);
    const [keys, values] = await Promise.all([request(store.getAllKeys()), request(store.getAll())]);
    const stored = new Map();
    keys.forEach((key, i) => {
      const value = values[i];
      if (typeof key === 'string' && key.startsWith(`${FOLDER}/`) && value && value.contents &&
          FS.isFile(value.mode) && !key.slice(FOLDER.length + 1).includes('/')) {
        stored.set(key.slice(FOLDER.length + 1), new Uint8Array(value.contents));
      }
    });
    return stored;
  }

  // The folder in memory made what is stored, and known so.
  function fillFolder(stored) {
    for (const name of FS.readdir(FOLDER)) {
      const path = `${FOLDER}/${name}`;
      if (name !== '.' && name !== '..' && FS.isFile(FS.stat(path).mode)) FS.unlink(path);
    }
    for (const [name, bytes] of stored) FS.writeFile(`${FOLDER}/${name}`, bytes);
    known = new Map(stored);
  }

  // --- Which tab saves.
  async function takeLease() {
    const transaction = db.transaction(STORE, 'readwrite');
    const store = transaction.objectStore(STORE);
    let taken = false;
    const asked = store.get(LEASE);
    asked.onsuccess = () => {
      taken = leaseOurs(asked.result);
      if (taken) store.put({owner: me, until: Date.now() + LEASE_MS}, LEASE);
    };
    await new Promise((resolve, reject) => {
      transaction.oncomplete = resolve;
      transaction.onabort = () => reject(transaction.error);
    });
    return taken;
  }

  // The saving tab went: what it stored is read, and the game told; it takes over (takeOver)
  // once it has looked at what it played meanwhile.
  let incoming = null;
  async function readForTakeOver() {
    let stored;
    try {
      stored = await readStored();
    } catch (error) {
      saves.lock = -2;
      return;
    }
    if (saves.lock === 0) {  // not taken over meanwhile by an earlier reading
      incoming = stored;
      saves.news = 1;
    }
  }

  // This tab saves from now on, from what the other tab stored.
  saves.takeOver = () => {
    if (incoming && saves.lock === 0) {
      fillFolder(incoming);
      saves.lock = 1;
    }
    incoming = null;
  };

  // Another tab took the lease over (this one's ran out, its timers held back in the
  // background): this tab stops saving, and its lease keeper waits to take it again.
  function loseSaving() {
    saves.lock = 0;
    saves.news = 2;
  }

  // With a lease: renewed every second while this tab saves; tried every second while it waits.
  function keepLease() {
    setTimeout(async () => {
      if (saves.lock < 0) return;
      let taken = false;
      try {
        taken = await takeLease();
      } catch (error) {
        keepLease();
        return;
      }
      if (taken && saves.lock === 0) {
        await readForTakeOver();
      } else if (!taken && saves.lock === 1) {
        loseSaving();
      }
      keepLease();
    }, RENEW_MS);
  }

  // With Web Locks: held until the tab closes. A tab that does not get it at once waits for it.
  function takeWebLock() {
    return new Promise((resolve, reject) => {
      navigator.locks.request(LOCK_NAME, {ifAvailable: true}, (lock) => {
        resolve(Boolean(lock));
        if (!lock) {
          navigator.locks.request(LOCK_NAME, () => {
            readForTakeOver();
            return new Promise(() => {});
          }).catch(() => {});
        }
        return lock ? new Promise(() => {}) : undefined;
      }).catch(reject);
    });
  }

  async function start() {
    try {
      db = await openDatabase();
    } catch (refused) {
      saves.lock = -3;  // the game plays, says it cannot keep saves here, and EXPORT works
      return;
    }
    let saving = false;
    try {
      if (navigator.locks && navigator.locks.request) {
        saving = await takeWebLock();
      } else {
        usesLease = true;
      }
    } catch (refused) {
      usesLease = true;  // the locks refused, the storage not: the page's own lease instead
    }
    try {
      if (usesLease) {
        saving = await takeLease();
        keepLease();
      }
      fillFolder(await readStored());
    } catch (error) {
      saves.lock = -2;
      return;
    }
    saves.lock = saving ? 1 : 0;
  }

  // Leaving: the lease goes with the tab, so a waiting tab takes over at once (a crash leaves it
  // to run out). A copy still owed is started now.
  window.addEventListener('pagehide', () => {
    if (usesLease && saves.lock === 1) {
      try {
        const store = db.transaction(STORE, 'readwrite').objectStore(STORE);
        const asked = store.get(LEASE);
        asked.onsuccess = () => {
          if (asked.result && asked.result.owner === me) store.delete(LEASE);
        };
      } catch (closing) {}
    }
  });

  saves.download = (name, bytes) => {
    const url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
    return true;
  };

  saves.pick = (largest) => {
    const chooser = document.createElement('input');
    chooser.type = 'file';
    chooser.accept = '.dat,.txt,application/octet-stream,text/plain';
    chooser.addEventListener('change', async () => {
      const file = chooser.files && chooser.files[0];
      if (!file) {
        return;
      }
      const bytes = file.size > largest ? null : new Uint8Array(await file.arrayBuffer());
      saves.picked = {name: file.name, bytes};
    });
    chooser.click();
  };

  saves.start = start;
  return saves;
})();

Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  // "?renderer=opengles2" draws through WebGL instead of in software (app/render_driver.h).
  const renderer = new URLSearchParams(location.search).get('renderer');
  if (renderer) {
    ENV.SDL_RENDER_DRIVER = renderer;
  }
  FS.mkdir('/saves');
  addRunDependency('saves');
  Module.pulpslingSaves.start().finally(() => removeRunDependency('saves'));
});

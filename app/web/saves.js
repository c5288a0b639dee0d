// The page's side of the game's saves, run before the game starts (emscripten's --pre-js).
//
// The "saves" folder the game writes (/saves) is mounted from IndexedDB (emscripten's IDBFS):
// the game reads and writes a copy in memory, and this file copies that folder out to the
// browser's storage when the game asks (at once after an explicit save, a purchase or leaving
// play; at most once a second while points come in) and whenever the page is hidden or left.
// It also takes the lock that makes one tab of the site the one that saves, and carries files
// in and out by hand for the saves panel's EXPORT and IMPORT. (One thing more, not about saves,
// lives here because this is the page's only code that runs inside the game's module: the
// renderer an address such as "?renderer=opengles2" asks for, for measuring.)

Module.pulpslingSaves = (() => {
  const saves = {
    lock: -1,      // 1: this tab saves; 0: another tab does; -1: the browser keeps no locks
    unreadable: false,  // the stored saves could not be read: nothing may be written over them
    picked: null,  // {name, bytes} picked for IMPORT, until the game takes it
    problem: null,  // why the last copy to the browser's storage failed, until the game says it
  };
  let copying = false;     // a copy to IndexedDB is under way
  let copyAgain = false;   // something was written meanwhile: copy once more after it
  let timer = null;
  let lastCopy = -Infinity;
  const spacingMs = 1000;

  function copyOut() {
    if (timer !== null) {
      clearTimeout(timer);
      timer = null;
    }
    if (copying) {
      copyAgain = true;
      return;
    }
    copying = true;
    lastCopy = performance.now();
    FS.syncfs(false, (error) => {
      copying = false;
      if (error) {
        saves.problem = String(error.message || error);  // the game says it, on screen too
      }
      if (copyAgain) {
        copyAgain = false;
        copyOut();
      }
    });
  }

  // now: at once; otherwise within about a second of the last copy.
  saves.keep = (now) => {
    if (saves.lock === 0 || saves.unreadable) {
      return;  // never written over: another tab saves, or what is stored could not be read
    }
    if (now) {
      copyOut();
    } else if (timer === null && !copying) {
      timer = setTimeout(copyOut, Math.max(0, lastCopy + spacingMs - performance.now()));
    } else if (copying) {
      copyAgain = true;
    }
  };

  saves.takeProblem = () => {
    const problem = saves.problem;
    saves.problem = null;
    return problem;
  };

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

  function whenHidden() {
    saves.keep(true);
  }
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') {
      whenHidden();
    }
  });
  window.addEventListener('pagehide', whenHidden);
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
  FS.mount(IDBFS, {}, '/saves');
  addRunDependency('saves-read');
  FS.syncfs(true, (error) => {
    if (error) {
      Module.pulpslingSaves.unreadable = true;  // the game says so, and saves nothing
    }
    removeRunDependency('saves-read');
  });
  if (navigator.locks) {
    addRunDependency('saves-lock');
    navigator.locks.request('pulpsling-saves', {ifAvailable: true}, (lock) => {
      Module.pulpslingSaves.lock = lock ? 1 : 0;
      removeRunDependency('saves-lock');
      // Held until the tab closes.
      return lock ? new Promise(() => {}) : undefined;
    });
  }
});

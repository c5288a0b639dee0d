// The page for a browser whose first language is Chinese (its own step of the browser check,
// called from check.mjs): the page's own words are Chinese, and the game inside starts in
// Chinese by itself, its five title buttons each labelled otherwise than in English, with no
// error in the console. The browser's languages are the page's to read: they are set for the
// page before its first script runs.
export async function checkBrowserLanguage(context, url, screens, {Tab, check, differingPixels, english}) {
  const tab = await new Tab(context, url, 'web-zh', screens).open();
  await tab.page.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, 'languages', {get: () => ['zh-CN', 'zh', 'en-US']});
    Object.defineProperty(navigator, 'language', {get: () => 'zh-CN'});
  });
  const title = await tab.load(null);
  await tab.shot('title');
  const page = await tab.page.evaluate(() => ({
    lang: document.documentElement.lang,
    turn: document.querySelector('#turn span').textContent,
  }));
  check(page.lang === 'zh-Hans', `the page says it is in Simplified Chinese: ${page.lang}`);
  check(page.turn === '把手机横过来玩 Pulpsling。', `the page asks in Chinese to turn the phone: ${page.turn}`);
  const differing = title.buttons.map((buttons, i) => differingPixels(buttons, english[i]));
  check(differing.every((count) => count > 100),
        `each title button is labelled in Chinese, not in English: ${differing.join(', ')} pixels differ`);
  check(tab.errors.length === 0, `the console holds no error: ${JSON.stringify(tab.errors)}`);
  console.log('check-web: a browser in Chinese shows the page and the title in Chinese');
  await context.close();
}

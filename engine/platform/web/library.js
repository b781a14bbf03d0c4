// JavaScript the game's code links against in the browser build (emcc --js-library).
mergeInto(LibraryManager.library, {
  // SDL's audio resumes the page's AudioContext on the first touch or key only when these are
  // linked in; browsers start audio suspended until the player has touched the page.
  ed_web_link_page__deps: ['$autoResumeAudioContext', '$dynCall'],
  ed_web_link_page: function () {},
});

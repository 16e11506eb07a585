/*
 * Hands out a fixed script block that rescales the image map's coordinates in the browser. The
 * script looks up the picture and the areas as soon as it runs, so the block has to stand after
 * them in the page. It keeps the coordinates it found as numbers and computes each later set from
 * those, so rounding errors do not build up over repeated resizes.
 */
#include "scalemapscript.h"

namespace quillet {

const QStringList &scaleMapScript()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // until static objects are destroyed at exit. With a picture 800 wide shown at 400, factor is
    // 0.5 and "10,21" becomes "5,11"; a natural width of 0 leaves the coordinates unchanged.
    static const QStringList script = {
        QStringLiteral("<script>"),
        QStringLiteral("(() => {"),
        QStringLiteral("  const picture = document.querySelector(\"img[usemap]\");"),
        QStringLiteral("  const areas = [...document.querySelectorAll(\"map area\")];"),
        QStringLiteral("  const natural = areas.map((area) =>"),
        QStringLiteral("    area.coords.split(\",\").map(Number));"),
        QStringLiteral("  function scale() {"),
        QStringLiteral("    if (!picture.naturalWidth)"),
        QStringLiteral("      return;"),
        QStringLiteral("    const factor = picture.clientWidth / picture.naturalWidth;"),
        QStringLiteral("    areas.forEach((area, i) => {"),
        QStringLiteral("      area.coords ="),
        QStringLiteral("        natural[i].map((v) => Math.round(v * factor)).join(\",\");"),
        QStringLiteral("    });"),
        QStringLiteral("  }"),
        QStringLiteral("  picture.addEventListener(\"load\", scale);"),
        // The observer sees every change of the shown size, a style sheet's or a layout's
        // as well as the window's, once per frame.
        QStringLiteral("  if (window.ResizeObserver) {"),
        QStringLiteral("    new ResizeObserver(scale).observe(picture);"),
        QStringLiteral("  } else {"),
        // A resize fires many times while the window is dragged: scale once per frame.
        QStringLiteral("    let pending = false;"),
        QStringLiteral("    window.addEventListener(\"resize\", () => {"),
        QStringLiteral("      if (!pending) {"),
        QStringLiteral("        pending = true;"),
        QStringLiteral("        requestAnimationFrame(() => {"),
        QStringLiteral("          pending = false;"),
        QStringLiteral("          scale();"),
        QStringLiteral("        });"),
        QStringLiteral("      }"),
        QStringLiteral("    });"),
        QStringLiteral("  }"),
        QStringLiteral("  if (picture.complete)"),
        QStringLiteral("    scale();"),
        QStringLiteral("})();"),
        QStringLiteral("</script>"),
    };
    return script;
}

} // namespace quillet

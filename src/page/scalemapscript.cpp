#include "scalemapscript.h"

namespace quillet {

const QStringList &scaleMapScript()
{
    static const QStringList script = {
        QStringLiteral("<script>"),
        QStringLiteral("(() => {"),
        QStringLiteral("  const picture = document.querySelector(\"img[usemap]\");"),
        QStringLiteral("  const areas = [...document.querySelectorAll(\"map area\")];"),
        QStringLiteral("  const natural = areas.map((area) =>"),
        QStringLiteral("    area.coords.split(\",\").map(Number));"),
        QStringLiteral("  let pending = false;"),
        QStringLiteral("  function scale() {"),
        QStringLiteral("    pending = false;"),
        QStringLiteral("    if (!picture.naturalWidth)"),
        QStringLiteral("      return;"),
        QStringLiteral("    const factor = picture.clientWidth / picture.naturalWidth;"),
        QStringLiteral("    areas.forEach((area, i) => {"),
        QStringLiteral("      area.coords ="),
        QStringLiteral("        natural[i].map((v) => Math.round(v * factor)).join(\",\");"),
        QStringLiteral("    });"),
        QStringLiteral("  }"),
        // A resize fires many times while the window is dragged: scale once per frame.
        QStringLiteral("  window.addEventListener(\"resize\", () => {"),
        QStringLiteral("    if (!pending) {"),
        QStringLiteral("      pending = true;"),
        QStringLiteral("      requestAnimationFrame(scale);"),
        QStringLiteral("    }"),
        QStringLiteral("  });"),
        QStringLiteral("  if (picture.complete)"),
        QStringLiteral("    scale();"),
        QStringLiteral("  else"),
        QStringLiteral("    picture.addEventListener(\"load\", scale);"),
        QStringLiteral("})();"),
        QStringLiteral("</script>"),
    };
    return script;
}

} // namespace quillet

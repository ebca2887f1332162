/*
 * Makes a sheet, and with it a new engine, for each width; the content is installed before the
 * scenes are loaded, and each scene runs 0.2 seconds before its picture.
 */
#include "content/scenes/first_screens.h"

#include "content/content.h"
#include "engine/core/text.h"
#include "gallery/contact_sheet.h"

namespace zul::sheets {

// The gate and the loading panel at 3:2, 16:9 and 20:9.
void first_screens() {
  for (const int width : {810, 960, 1200}) {
    ContactSheet sheet("first_screens_" + toText(width), 2, {width, 540});
    installContent(sheet.studio.engine, {});
    for (const char* scene : {kGateScene, "-Startup"}) {
      sheet.studio.engine.loadScene(scene);
      sheet.studio.run(0.2);
      sheet.add(scene, sheet.studio.shoot());
    }
    sheet.save();
  }
}

}  // namespace zul::sheets

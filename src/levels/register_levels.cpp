/*
 * Fills the engine's type registry with the level classes by calling one registration function per
 * level header, in number order from 1 to 101. The shared bases go in ahead of them, LevelScript
 * and EvidenceLevel through the first call and the further shapes through the second. Nothing is
 * kept here: the one registry reference is passed down the list, and each function adds its own
 * class to it. The includes and the calls form two parallel lists that have to be extended
 * together.
 */
#include "levels/register_levels.h"

#include "levels/level1.h"
#include "levels/level2.h"
#include "levels/level3.h"
#include "levels/level4.h"
#include "levels/level5.h"
#include "levels/level6.h"
#include "levels/level7.h"
#include "levels/level8.h"
#include "levels/level9.h"
#include "levels/level10.h"
#include "levels/level11.h"
#include "levels/level12.h"
#include "levels/level13.h"
#include "levels/level14.h"
#include "levels/level15.h"
#include "levels/level16.h"
#include "levels/level17.h"
#include "levels/level18.h"
#include "levels/level19.h"
#include "levels/level20.h"
#include "levels/level21.h"
#include "levels/level22.h"
#include "levels/level23.h"
#include "levels/level24.h"
#include "levels/level25.h"
#include "levels/level26.h"
#include "levels/level27.h"
#include "levels/level28.h"
#include "levels/level29.h"
#include "levels/level30.h"
#include "levels/level31.h"
#include "levels/level32.h"
#include "levels/level33.h"
#include "levels/level34.h"
#include "levels/level35.h"
#include "levels/level36.h"
#include "levels/level37.h"
#include "levels/level38.h"
#include "levels/level39.h"
#include "levels/level40.h"
#include "levels/level41.h"
#include "levels/level42.h"
#include "levels/level43.h"
#include "levels/level44.h"
#include "levels/level45.h"
#include "levels/level46.h"
#include "levels/level47.h"
#include "levels/level48.h"
#include "levels/level49.h"
#include "levels/level50.h"
#include "levels/level51.h"
#include "levels/level52.h"
#include "levels/level53.h"
#include "levels/level54.h"
#include "levels/level55.h"
#include "levels/level56.h"
#include "levels/level57.h"
#include "levels/level58.h"
#include "levels/level59.h"
#include "levels/level60.h"
#include "levels/level61.h"
#include "levels/level62.h"
#include "levels/level63.h"
#include "levels/level64.h"
#include "levels/level65.h"
#include "levels/level66.h"
#include "levels/level67.h"
#include "levels/level68.h"
#include "levels/level69.h"
#include "levels/level70.h"
#include "levels/level71.h"
#include "levels/level72.h"
#include "levels/level73.h"
#include "levels/level74.h"
#include "levels/level75.h"
#include "levels/level76.h"
#include "levels/level77.h"
#include "levels/level78.h"
#include "levels/level79.h"
#include "levels/level80.h"
#include "levels/level81.h"
#include "levels/level82.h"
#include "levels/level83.h"
#include "levels/level84.h"
#include "levels/level85.h"
#include "levels/level86.h"
#include "levels/level87.h"
#include "levels/level88.h"
#include "levels/level89.h"
#include "levels/level90.h"
#include "levels/level91.h"
#include "levels/level92.h"
#include "levels/level93.h"
#include "levels/level94.h"
#include "levels/level95.h"
#include "levels/level96.h"
#include "levels/level97.h"
#include "levels/level98.h"
#include "levels/level99.h"
#include "levels/level100.h"
#include "levels/level101.h"
#include "levels/level_script.h"
#include "levels/level_shapes.h"
#include "platform/engine/registry.h"

namespace lateral {

// To add a level, include its header above and call its registration function here. A forgotten
// call is not caught by the compiler: the program still builds, but this function then leaves the
// class out of the registry.
void RegisterLevelTypes(engine::Registry& registry) {
  // The shared contract first: level classes name it as their base.
  RegisterLevelScript(registry);
  // EvidenceFlagLevel derives from LevelScript, so this call comes after the one that registers
  // that base and before any level that may build on the shape.
  RegisterLevelShapes(registry);
  // The calls from here on follow the level numbers, which makes a gap or a duplicate easy to
  // spot. A level's texts need no registration of their own, since levelQuestion, levelHint and
  // levelEndText are already registered as fields of LevelScript.
  RegisterLevel1(registry);
  RegisterLevel2(registry);
  RegisterLevel3(registry);
  RegisterLevel4(registry);
  RegisterLevel5(registry);
  RegisterLevel6(registry);
  RegisterLevel7(registry);
  RegisterLevel8(registry);
  RegisterLevel9(registry);
  RegisterLevel10(registry);
  RegisterLevel11(registry);
  RegisterLevel12(registry);
  RegisterLevel13(registry);
  RegisterLevel14(registry);
  RegisterLevel15(registry);
  RegisterLevel16(registry);
  RegisterLevel17(registry);
  RegisterLevel18(registry);
  RegisterLevel19(registry);
  RegisterLevel20(registry);
  RegisterLevel21(registry);
  RegisterLevel22(registry);
  RegisterLevel23(registry);
  RegisterLevel24(registry);
  RegisterLevel25(registry);
  RegisterLevel26(registry);
  RegisterLevel27(registry);
  RegisterLevel28(registry);
  RegisterLevel29(registry);
  RegisterLevel30(registry);
  RegisterLevel31(registry);
  RegisterLevel32(registry);
  RegisterLevel33(registry);
  RegisterLevel34(registry);
  RegisterLevel35(registry);
  RegisterLevel36(registry);
  RegisterLevel37(registry);
  RegisterLevel38(registry);
  RegisterLevel39(registry);
  RegisterLevel40(registry);
  RegisterLevel41(registry);
  RegisterLevel42(registry);
  RegisterLevel43(registry);
  RegisterLevel44(registry);
  RegisterLevel45(registry);
  RegisterLevel46(registry);
  RegisterLevel47(registry);
  RegisterLevel48(registry);
  RegisterLevel49(registry);
  RegisterLevel50(registry);
  RegisterLevel51(registry);
  RegisterLevel52(registry);
  RegisterLevel53(registry);
  RegisterLevel54(registry);
  RegisterLevel55(registry);
  RegisterLevel56(registry);
  RegisterLevel57(registry);
  RegisterLevel58(registry);
  RegisterLevel59(registry);
  RegisterLevel60(registry);
  RegisterLevel61(registry);
  RegisterLevel62(registry);
  RegisterLevel63(registry);
  RegisterLevel64(registry);
  RegisterLevel65(registry);
  RegisterLevel66(registry);
  RegisterLevel67(registry);
  RegisterLevel68(registry);
  RegisterLevel69(registry);
  RegisterLevel70(registry);
  RegisterLevel71(registry);
  RegisterLevel72(registry);
  RegisterLevel73(registry);
  RegisterLevel74(registry);
  RegisterLevel75(registry);
  RegisterLevel76(registry);
  RegisterLevel77(registry);
  RegisterLevel78(registry);
  RegisterLevel79(registry);
  RegisterLevel80(registry);
  RegisterLevel81(registry);
  RegisterLevel82(registry);
  RegisterLevel83(registry);
  RegisterLevel84(registry);
  RegisterLevel85(registry);
  RegisterLevel86(registry);
  RegisterLevel87(registry);
  RegisterLevel88(registry);
  RegisterLevel89(registry);
  RegisterLevel90(registry);
  RegisterLevel91(registry);
  RegisterLevel92(registry);
  RegisterLevel93(registry);
  RegisterLevel94(registry);
  RegisterLevel95(registry);
  RegisterLevel96(registry);
  // Level97 derives straight from LevelScript and declares its own RightAnswer and WrongAnswer, so
  // it does not share the counting handlers of EvidenceLevel.
  RegisterLevel97(registry);
  // Level98 derives from EvidenceLevel rather than directly from LevelScript. RegisterLevelScript
  // registers both, in that order of descent, so the whole chain of bases is in place by now.
  RegisterLevel98(registry);
  // Level99 shows the pattern of a registration: the class under its text name, its base, then
  // each handler under a text name. Those names are separate from the C++ identifiers, so renaming
  // a method does not change the name it is registered under.
  RegisterLevel99(registry);
  RegisterLevel100(registry);
  // The last level so far; the call for a next one belongs below this, with its include after that
  // of level101.h.
  RegisterLevel101(registry);
}

}  // namespace lateral

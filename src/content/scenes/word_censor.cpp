#include "content/scenes/word_censor.h"

#include "engine/core/text.h"
#include "engine/scene/scene.h"

// The lists hold offensive words, because the censor must know them. No other file does.
namespace zul {
namespace {

// Short words, which harmless neighbours would spell if spaces were dropped ("fish it"). A space at one end keeps an
// entry from matching inside a longer word ("saltwater", "scrape").
constexpr std::string_view kWithSpaces =
    "shit,cunt,dick,piss,slut,wank,tits,boob,penis,porn,sex,nazi,whore,fag,dyke,damn,stfu,wtf,fck,horny,"
    " twat, rape, arse, ass ";

// Words that are caught even when spelt out letter by letter, then the marks of mail addresses and links.
constexpr std::string_view kWithoutSpaces =
    "fuck,fuk,fuq,phuck,fvck,bitch,biatch,bastard,asshole,arsehole,dumbass,jackass,bullshit,shithead,dickhead,"
    "cocksuck,bollock,douche,pussy,vagina,dildo,blowjob,handjob,masturbat,orgasm,hentai,nudes,naked,molest,pedophil,"
    "paedo,nigger,nigga,faggot,tranny,retard,spastic,hitler,killyourself,killurself,"
    "http,.com,.net,.org,.co.uk,.gg/,.io/,dotcom,dotnet,dotorg,email,gmail,hotmail";

constexpr std::string_view kReservedNames = "developer,admin,moderator,tamsinquell";

}  // namespace

Censor& addCensor(Scene& scene) {
  auto& censor = scene.add("Censor").add<Censor>();
  censor.censor1 = split(kWithSpaces, ',');
  censor.censor2 = split(kWithoutSpaces, ',');
  censor.censor3 = split(kReservedNames, ',');
  return censor;
}

}  // namespace zul

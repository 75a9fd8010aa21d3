// SPDX-License-Identifier: GPL-3.0-only
// French words that begin with "h" or a vowel and yet refuse elision: the aspirated h
// ("le hasard", "de hache"), "onze", "oui", "ouistiti", "yaourt", "yacht" and their kin,
// each inflected form on its own.
//
// Source: the lexicon of Grammalecte 2.1.2 by Olivier R. and the Dicollecte contributors,
// as Debian ships it in the package python3-grammalecte (2.1.2+ds2-2, the dictionary
// "fr-allvars" of its spelling module). Licence: GNU General Public License, version 3.
// The list holds every form of that lexicon whose morphology carries the tag ";é" (no
// elision) and that begins with "h", "H" or a vowel, less the forms that are no single
// word (a space, digits).
#include "platform/core/frenchnoelision.h"

#include <QSet>
#include <QString>

namespace {

// Turns a long literal of blank-separated words into a hash set and answers whether a given
// spelling is in it. The literal is split inside refusesElision() on its first call, and later
// calls are plain lookups in the same set. In frenchelision.cpp, takesElision() asks through
// isListed() once the first letter has passed its own tests. A hit there makes elidedBefore()
// return an empty string, so "de" stays whole before "hasard", while "homme", which is not listed,
// gives "d’".
const char16_t *const Words = uR"(
EH EHz H HD HDMI HIP Habsbourg Hack-in-Paris Hague Haguenau Hall Halle Hambourg Hampshire Hanovre Harvard
Haut-Jura Haut-Karabagh Haut-Rhin Haut-Sassandra Haute-Corse Haute-Garonne Haute-Loire Haute-Marne
Haute-Normandie Haute-Savoie Haute-Saône Haute-Vienne Hautem-Saint-Liévin Hautes-Alpes Hautes-Pyrénées
Hautmont Hauts-de-Seine Havane Havre Haye Haïti Hezbollah Higgs Hollande Hongkong Hongrie Houellebecq Hume
Hun Huns Huysmans Hz IIIe IIIes IIIᵉ IIIᵉˢ IId IIde IIdes IIds IIe IIes IInd IInds IIᵈ IIᵈˢ IIᵈᵉ IIᵈᵉˢ IIᵉ
IIᵉˢ IIⁿᵈ IIⁿᵈˢ IVe IVes IVᵉ IVᵉˢ IXe IXes IXᵉ IXᵉˢ Ier Iers Ire Ires Iʳᵉ Iʳᵉˢ Iᵉʳ Iᵉʳˢ Ouagadougou YH YHWH
YHz Yacine Yahvé Yahweh Yakoutie Yakoutsk Yakov Yale Yalta Yamabe Yamina Yamoussoukro Yancheng Yanis Yann
Yannick Yannis Yaoundé Yasmina Yasmine Yasser Yassine Yazid Yaël Yaëlle Yellowknife Yellowstone Yennenga
Yinchuan Yoan Yoann Yog-Sothoth Yogyakarta Yohan Yohann Yokohama Yolaine Yolanda Yoneda YouTube Youcef
Yougoslavie Younes Younès Youri Youssef Youssouf Yousuf Yucatán Yukon Yule Yunnan Yémen aH aHz attohenry
attohenrys attohertz exahenry exahenrys exahertz h hH hHz habanera habaneras habanéra habanéras hach hacha
hachage hachages hachai hachaient hachais hachait hachant hachas hachasse hachassent hachasses hachassiez
hachassions hache hache-fourrage hache-fourrages hache-légume hache-légumes hache-paille hache-pailles
hache-viande hache-viandes hachement hachements hachent hacher hachera hacherai hacheraient hacherais
hacherait hacheras hachereau hachereaux hacherez hacheriez hacherions hacherons hacheront haches hachette
hachettes hacheur hacheurs hacheuse hacheuses hachez hachich hachichin hachichine hachichines hachichins
hachichisme hachichismes hachichs hachiché hachichée hachichées hachichés hachiez hachions hachis hachisch
hachischin hachischine hachischines hachischins hachischisme hachischismes hachischs hachisché hachischée
hachischées hachischés hachoir hachoirs hachons hachs hachura hachurai hachuraient hachurais hachurait
hachurant hachuras hachurasse hachurassent hachurasses hachurassiez hachurassions hachure hachurent hachurer
hachurera hachurerai hachureraient hachurerais hachurerait hachureras hachurerez hachureriez hachurerions
hachurerons hachureront hachures hachurez hachuriez hachurions hachurons hachurâmes hachurât hachurâtes
hachurè hachurèrent hachuré hachurée hachurées hachurés hachâmes hachât hachâtes hachè hachèrent haché
hachée hachées hachémite hachémites hachés hackathon hackathons hacker hackers hackeur hackeurs hackeuse
hackeuses hacking hackings hacktivisme hacktivismes hacktiviste hacktivistes haddock haddocks hadith hadiths
hadj hadji hadjis hadjs hadron hadronique hadroniques hadrons hafnium hafniums hagard hagarde hagardes
hagards haie haies haillon haillonneuse haillonneuses haillonneux haillons haine haines haineuse
haineusement haineuses haineux haire haires hais hait hajj haka hakama hakamas hakas hakka hakkas hala
halage halages halai halaient halais halait halal halals halant halants halas halasse halassent halasses
halassiez halassions halbi halbis halbran halbrans halde haldes hale halecret halecrets halent haler halera
halerai haleraient halerais halerait haleras halerez haleriez halerions halerons haleront hales haleta
haletai haletaient haletais haletait haletant haletante haletantes haletants haletas haletasse haletassent
haletasses haletassiez haletassions haleter haletez haletiez haletions haletons haletâmes haletât haletâtes
haletè haletèrent haleté haleur haleurs haleuse haleuses halez half-track half-tracks halftrack halftracks
haliez halin haline halines halins halions haliple haliples hall hallage hallages halle hallebarde
hallebardes hallebardier hallebardiers halles hallier halliers halls hallstattien hallstattienne
hallstattiennes hallstattiens halo halons halos halte halte-garderie haltes haltes-garderies halva halvas
halâmes halât halâtes halè halèrent halète halètement halètements halètent halètera halèterai halèteraient
halèterais halèterait halèteras halèterez halèteriez halèterions halèterons halèteront halètes halé halée
halées halés hamac hamacs hamada hamadas hamburger hamburgers hameau hameaux hammam hammams hampe hampes
hamster hamsters hanafisme hanafismes hanap hanaps hanbalisme hanbalismes hancha hanchai hanchaient hanchais
hanchait hanchant hanchas hanchasse hanchassent hanchasses hanchassiez hanchassions hanche hanchement
hanchements hanchent hancher hanchera hancherai hancheraient hancherais hancherait hancheras hancherez
hancheriez hancherions hancherons hancheront hanches hanchez hanchiez hanchions hanchons hanchâmes hanchât
hanchâtes hanchè hanchèrent hanché hanchée hanchées hanchés hand-ball hand-balls handball handballeur
handballeurs handballeuse handballeuses handballs handicap handicapa handicapai handicapaient handicapais
handicapait handicapant handicapante handicapantes handicapants handicapas handicapasse handicapassent
handicapasses handicapassiez handicapassions handicape handicapent handicaper handicapera handicaperai
handicaperaient handicaperais handicaperait handicaperas handicaperez handicaperiez handicaperions
handicaperons handicaperont handicapes handicapeur handicapeurs handicapez handicapiez handicapions
handicapons handicaps handicapâmes handicapât handicapâtes handicapè handicapèrent handicapé handicapée
handicapées handicapés handiphobe handiphobes handisport handisports hangar hangars hanneton hannetonna
hannetonnage hannetonnages hannetonnai hannetonnaient hannetonnais hannetonnait hannetonnant hannetonnas
hannetonnasse hannetonnassent hannetonnasses hannetonnassiez hannetonnassions hannetonne hannetonnent
hannetonner hannetonnera hannetonnerai hannetonneraient hannetonnerais hannetonnerait hannetonneras
hannetonnerez hannetonneriez hannetonnerions hannetonnerons hannetonneront hannetonnes hannetonnez
hannetonniez hannetonnions hannetonnons hannetonnâmes hannetonnât hannetonnâtes hannetonnè hannetonnèrent
hannetonné hannetonnée hannetonnées hannetonnés hannetons hanovrien hanovrienne hanovriennes hanovriens
hansart hansarts hanse hanses hanséatique hanséatiques hanta hantai hantaient hantais hantait hantant hantas
hantasse hantassent hantasses hantassiez hantassions hante hantent hanter hantera hanterai hanteraient
hanterais hanterait hanteras hanterez hanteriez hanterions hanterons hanteront hantes hantez hantiez
hantions hantise hantises hantons hantâmes hantât hantâtes hantè hantèrent hanté hantée hantées hantés
haoussa haoussas happa happai happaient happais happait happant happas happasse happassent happasses
happassiez happassions happe happement happements happening happenings happent happer happera happerai
happeraient happerais happerait happeras happerez happeriez happerions happerons happeront happes happez
happiez happions happons happâmes happât happâtes happè happèrent happé happée happées happés haquebute
haquebutes haquenée haquenées haquet haquets hara-kiri hara-kiris harakiri harakiris harangua haranguai
haranguaient haranguais haranguait haranguant haranguas haranguasse haranguassent haranguasses haranguassiez
haranguassions harangue haranguent haranguer haranguera haranguerai harangueraient haranguerais haranguerait
harangueras haranguerez harangueriez haranguerions haranguerons harangueront harangues harangueur
harangueurs harangueuse harangueuses haranguez haranguiez haranguions haranguons haranguâmes haranguât
haranguâtes haranguè haranguèrent harangué haranguée haranguées harangués haras harassa harassai harassaient
harassais harassait harassant harassante harassantes harassants harassas harassasse harassassent harassasses
harassassiez harassassions harasse harassement harassements harassent harasser harassera harasserai
harasseraient harasserais harasserait harasseras harasserez harasseriez harasserions harasserons harasseront
harasses harassez harassiez harassions harassons harassâmes harassât harassâtes harassè harassèrent harassé
harassée harassées harassés harcela harcelai harcelaient harcelais harcelait harcelant harcelante
harcelantes harcelants harcelas harcelasse harcelassent harcelasses harcelassiez harcelassions harceler
harceleur harceleurs harceleuse harceleuses harcelez harceliez harcelions harcelons harcelâmes harcelât
harcelâtes harcelè harcelèrent harcelé harcelée harcelées harcelés harcèle harcèlement harcèlements
harcèlent harcèlera harcèlerai harcèleraient harcèlerais harcèlerait harcèleras harcèlerez harcèleriez
harcèlerions harcèlerons harcèleront harcèles hard hard-core hard-cores hard-rock hard-rocks harda hardai
hardaient hardais hardait hardant hardas hardasse hardassent hardasses hardassiez hardassions hardcore
hardcores harde hardent harder hardera harderai harderaient harderais harderait harderas harderez harderiez
harderions harderons harderont hardes hardeur hardeurs hardeuse hardeuses hardez hardi hardie hardies
hardiesse hardiesses hardiez hardiment hardions hardis hardons hardrock hardrocks hardware hardwares
hardâmes hardât hardâtes hardè hardèrent hardé hardée hardées hardés harem harems hareng harengaison
harengaisons harengs harenguet harenguets harenguier harenguiers harengère harengères haret harets harfang
harfangs hargne hargnes hargneuse hargneuses hargneux haricot haricots haridelle haridelles harissa harissas
harka harkas harki harkie harkies harkis harle harles harnacha harnachai harnachaient harnachais harnachait
harnachant harnachas harnachasse harnachassent harnachasses harnachassiez harnachassions harnache
harnachement harnachements harnachent harnacher harnachera harnacherai harnacheraient harnacherais
harnacherait harnacheras harnacherez harnacheriez harnacherions harnacherons harnacheront harnaches
harnacheur harnacheurs harnachez harnachiez harnachions harnachons harnachâmes harnachât harnachâtes
harnachè harnachèrent harnaché harnachée harnachées harnachés harnais harnois haro haros harpa harpai
harpaient harpail harpailla harpaillai harpaillaient harpaillais harpaillait harpaillant harpaillas
harpaillasse harpaillassent harpaillasses harpaillassiez harpaillassions harpaille harpaillent harpailler
harpaillera harpaillerai harpailleraient harpaillerais harpaillerait harpailleras harpaillerez harpailleriez
harpaillerions harpaillerons harpailleront harpailles harpaillez harpailliez harpaillions harpaillons
harpaillâmes harpaillât harpaillâtes harpaillè harpaillèrent harpaillé harpaillée harpaillées harpaillés
harpails harpais harpait harpant harpas harpasse harpassent harpasses harpassiez harpassions harpe
harpe-luth harpent harper harpera harperai harperaient harperais harperait harperas harperez harperiez
harperions harperons harperont harpes harpes-luths harpez harpie harpies harpiez harpions harpiste harpistes
harpon harponna harponnage harponnages harponnai harponnaient harponnais harponnait harponnant harponnas
harponnasse harponnassent harponnasses harponnassiez harponnassions harponne harponnement harponnements
harponnent harponner harponnera harponnerai harponneraient harponnerais harponnerait harponneras harponnerez
harponneriez harponnerions harponnerons harponneront harponnes harponneur harponneurs harponneuse
harponneuses harponnez harponniez harponnions harponnons harponnâmes harponnât harponnâtes harponnè
harponnèrent harponné harponnée harponnées harponnés harpons harpâmes harpât harpâtes harpè harpèrent harpé
harpée harpées harpés harraga harragas harrisme harrismes harriste harristes hart harts hasard hasarda
hasardai hasardaient hasardais hasardait hasardant hasardas hasardasse hasardassent hasardasses hasardassiez
hasardassions hasarde hasardent hasarder hasardera hasarderai hasarderaient hasarderais hasarderait
hasarderas hasarderez hasarderiez hasarderions hasarderons hasarderont hasardes hasardeuse hasardeusement
hasardeuses hasardeux hasardez hasardiez hasardions hasardisation hasardisations hasardons hasards
hasardâmes hasardât hasardâtes hasardè hasardèrent hasardé hasardée hasardées hasardés hasch haschich
haschichin haschichine haschichines haschichins haschichisme haschichismes haschichs haschiché haschichée
haschichées haschichés haschisch haschischin haschischine haschischines haschischins haschischisme
haschischismes haschischs haschisché haschischée haschischées haschischés haschs hase hases hashtag hashtags
hassidique hassidiques hassidisme hassidismes hassium hassiums hastaire hastaires haste hastes hasté hastée
hastées hastés hauban haubana haubanage haubanages haubanai haubanaient haubanais haubanait haubanant
haubanas haubanasse haubanassent haubanasses haubanassiez haubanassions haubane haubanent haubaner haubanera
haubanerai haubaneraient haubanerais haubanerait haubaneras haubanerez haubaneriez haubanerions haubanerons
haubaneront haubanes haubanez haubaniez haubanions haubanons haubans haubanâmes haubanât haubanâtes haubanè
haubanèrent haubané haubanée haubanées haubanés haubert hauberts haussa haussai haussaient haussais haussait
haussant haussas haussasse haussassent haussasses haussassiez haussassions hausse hausse-col hausse-cols
haussement haussements haussent hausser haussera hausserai hausseraient hausserais hausserait hausseras
hausserez hausseriez hausserions hausserons hausseront hausses haussez haussier haussiers haussiez haussions
haussière haussières haussons haussâmes haussât haussâtes haussè haussèrent haussé haussée haussées haussés
haut haut-commissaire haut-commissariat haut-de-chausse haut-de-chausses haut-de-forme haut-fond
haut-le-corps haut-le-cœur haut-parleur haut-parleurs haut-relief hautain hautaine hautainement hautaines
hautains hautbois hautboïste hautboïstes haute haute-contre haute-fidélité haute-lisse haute-lissier
haute-lissiers haute-lissière haute-lissières haute-ville hautecontre hautecontres hautefidélité
hautefidélités hautelisse hautelisses hautelissier hautelissiers hautelissière hautelissières hautement
hautes hautes-contre hautes-fidélités hautes-lisses hautes-villes hautesse hautesses hauteur hauteurs
hauteville hautevilles hautin hautins hautparleur hautparleurs hauts hauts-commissaires hauts-commissariats
hauts-de-chausse hauts-de-chausses hauts-de-forme hauts-fonds hauts-reliefs hauturier hauturiers hauturière
hauturières hava havage havages havai havaient havais havait havanais havanaise havanaises havane havanes
havant havas havasse havassent havasses havassiez havassions have haveneau haveneaux havenet havenets havent
haver havera haverai haveraient haverais haverait haveras haverez haveriez haverions haverons haveront haves
haveur haveurs haveuse haveuses havez haviez havions havons havrais havraise havraises havre havres havresac
havresacs havâmes havât havâtes havè havèrent havé havée havées havés hayon hayons haï haïe haïes haïk
haïkaï haïkaïs haïks haïku haïkus haïmes haïr haïra haïrai haïraient haïrais haïrait haïras haïrent haïrez
haïriez haïrions haïrons haïront haïs haïssable haïssables haïssaient haïssais haïssait haïssant haïsse
haïssent haïsses haïsseur haïsseurs haïsseuse haïsseuses haïssez haïssiez haïssions haïssons haït haïtes
haïtien haïtienne haïtiennes haïtiens haüyne haüynes heaume heaumes heaumier heaumiers heaumière heaumières
hectohenry hectohenrys hectohertz heideggerien heideggerienne heideggeriennes heideggeriens heiduque
heiduques henni hennin hennins hennir hennira hennirai henniraient hennirais hennirait henniras hennirent
hennirez henniriez hennirions hennirons henniront hennis hennissaient hennissais hennissait hennissant
hennissante hennissantes hennissants hennisse hennissement hennissements hennissent hennisses hennissez
hennissiez hennissions hennissons hennit hennuyer hennuyers hennuyère hennuyères henné hennés hennîmes
hennît hennîtes henry henrys hentai hentais herchage herchages hercheur hercheurs hercheuse hercheuses
herd-book herd-books herdbook herdbooks hermesse hermesses herniaire herniaires hernie hernies hernieuse
hernieuses hernieux hernié herniée herniées herniés herpe herpes hersa hersage hersages hersai hersaient
hersais hersait hersant hersas hersasse hersassent hersasses hersassiez hersassions herscha herschage
herschages herschai herschaient herschais herschait herschant herschas herschasse herschassent herschasses
herschassiez herschassions hersche herschent herscher herschera herscherai herscheraient herscherais
herscherait herscheras herscherez herscheriez herscherions herscherons herscheront hersches herscheur
herscheurs herscheuse herscheuses herschez herschiez herschions herschons herschâmes herschât herschâtes
herschè herschèrent hersché herse hersent herser hersera herserai herseraient herserais herserait herseras
herserez herseriez herserions herserons herseront herses herseur herseurs herseuse herseuses hersez hersiez
hersions hersons hersâmes hersât hersâtes hersè hersèrent hersé hersée hersées hersés hertz hertzien
hertzienne hertziennes hertziens hervien hervienne herviennes herviens hesbignon hesbignonne hesbignonnes
hesbignons hessien hessienne hessiennes hessiens heulandite heulandites heurt heurta heurtai heurtaient
heurtais heurtait heurtant heurtas heurtasse heurtassent heurtasses heurtassiez heurtassions heurte
heurtement heurtements heurtent heurter heurtera heurterai heurteraient heurterais heurterait heurteras
heurterez heurteriez heurterions heurterons heurteront heurtes heurtez heurtiez heurtions heurtoir heurtoirs
heurtons heurts heurtâmes heurtât heurtâtes heurtè heurtèrent heurté heurtée heurtées heurtés hi-fi hiatus
hibou hiboux hic hickory hickorys hics hideur hideurs hideuse hideuses hideux hidjab hidjabs hie hiement
hiements hies hifi hifis highlander highlanders hightech hightechs hihan hihans hijab hijabs hilaire
hilaires hile hiles himation himations hindi hindie hindies hindis hip-hop hippie hippies hippy hippys
hipster hipsters hiragana hiraganas hissa hissage hissages hissai hissaient hissais hissait hissant hissas
hissasse hissassent hissasses hissassiez hissassions hisse hissent hisser hissera hisserai hisseraient
hisserais hisserait hisseras hisserez hisseriez hisserions hisserons hisseront hisses hissez hissiez
hissions hissons hissâmes hissât hissâtes hissè hissèrent hissé hissée hissées hissés histidine histidines
hit hit-parade hit-parades hitparade hitparades hits hittite hittites hiémal hiémale hiémales hiémaux
hiérarchie hiérarchies hiérarchique hiérarchiquement hiérarchiques hiérarchisa hiérarchisai hiérarchisaient
hiérarchisais hiérarchisait hiérarchisant hiérarchisas hiérarchisasse hiérarchisassent hiérarchisasses
hiérarchisassiez hiérarchisassions hiérarchisation hiérarchisations hiérarchise hiérarchisent hiérarchiser
hiérarchisera hiérarchiserai hiérarchiseraient hiérarchiserais hiérarchiserait hiérarchiseras hiérarchiserez
hiérarchiseriez hiérarchiserions hiérarchiserons hiérarchiseront hiérarchises hiérarchisez hiérarchisiez
hiérarchisions hiérarchisons hiérarchisâmes hiérarchisât hiérarchisâtes hiérarchisè hiérarchisèrent
hiérarchisé hiérarchisée hiérarchisées hiérarchisés hiérarque hiérarques hiératique hiératiquement
hiératiques hiératisme hiératismes hiératisé hiératisée hiératisées hiératisés hiérodule hiérodules
hiérogamie hiérogamies hiérogamique hiérogamiques hiéroglyphe hiéroglyphes hiéroglyphique hiéroglyphiques
hiérogrammate hiérogrammates hiérogrammatiste hiérogrammatistes hiéronymite hiéronymites hiérophanie
hiérophanies hiérophante hiérophantes hobbies hobby hobbyiste hobbyistes hobbys hobereau hobereaux hocco
hoccos hocha hochai hochaient hochais hochait hochant hochas hochasse hochassent hochasses hochassiez
hochassions hoche hochement hochements hochent hochepot hochepots hochequeue hochequeues hocher hochera
hocherai hocheraient hocherais hocherait hocheras hocherez hocheriez hocherions hocherons hocheront hoches
hochet hochets hochez hochiez hochions hochons hochâmes hochât hochâtes hochè hochèrent hoché hochée hochées
hochés hockey hockeyeur hockeyeurs hockeyeuse hockeyeuses hockeys hodjatoleslam hodjatoleslams
hojjat-al-islam hojjat-al-islams hoki hokis hold-up holding holdings holdup holdups holisme holismes holiste
holistes holistique holistiques hollandais hollandaise hollandaises hollande hollandes hollywoodien
hollywoodienne hollywoodiennes hollywoodiens holster holsters homard homarderie homarderies homards home
home-jacking home-jackings homejacking homejackings homes homespun homespuns homoxylé homoxylée homoxylées
homoxylés hondurien hondurienne honduriennes honduriens hongkongais hongkongaise hongkongaises hongra
hongrai hongraient hongrais hongrait hongrant hongras hongrasse hongrassent hongrasses hongrassiez
hongrassions hongre hongrent hongrer hongrera hongrerai hongreraient hongrerais hongrerait hongreras
hongrerez hongreriez hongrerions hongrerons hongreront hongres hongreur hongreurs hongreuse hongreuses
hongrez hongriez hongrions hongroie hongroient hongroiera hongroierai hongroieraient hongroierais
hongroierait hongroieras hongroierez hongroierie hongroieries hongroieriez hongroierions hongroierons
hongroieront hongroies hongrois hongroise hongroises hongrons hongroya hongroyage hongroyages hongroyai
hongroyaient hongroyais hongroyait hongroyant hongroyas hongroyasse hongroyassent hongroyasses hongroyassiez
hongroyassions hongroyer hongroyeur hongroyeurs hongroyeuse hongroyeuses hongroyez hongroyiez hongroyions
hongroyons hongroyâmes hongroyât hongroyâtes hongroyè hongroyèrent hongroyé hongroyée hongroyées hongroyés
hongrâmes hongrât hongrâtes hongrè hongrèrent hongré hongrée hongrées hongrés honte hontes honteuse
honteuses honteux hooligan hooliganisme hooliganismes hooligans hoquet hoqueta hoquetai hoquetaient
hoquetais hoquetait hoquetant hoquetas hoquetasse hoquetassent hoquetasses hoquetassiez hoquetassions
hoqueter hoquetez hoquetiez hoquetions hoqueton hoquetons hoquets hoquette hoquettent hoquettera hoquetterai
hoquetteraient hoquetterais hoquetterait hoquetteras hoquetterez hoquetteriez hoquetterions hoquetterons
hoquetteront hoquettes hoquetâmes hoquetât hoquetâtes hoquetè hoquetèrent hoqueté hoquète hoquètent
hoquètera hoquèterai hoquèteraient hoquèterais hoquèterait hoquèteras hoquèterez hoquèteriez hoquèterions
hoquèterons hoquèteront hoquètes horde hordes horion horions hornblende hornblendes hors-bilan hors-bilans
hors-bord hors-bords hors-champ hors-champs hors-concours hors-cote hors-cotes hors-d’œuvre hors-jeu
hors-jeux hors-la-loi hors-ligne hors-lignes hors-média hors-médias hors-piste hors-pistes hors-sol
hors-sols hors-statut hors-statuts hors-série hors-séries hors-taxe hors-taxes hors-texte hors-textes
horsain horsaine horsaines horsains horse-ball horse-balls horse-guard horse-guards horse-power horse-pox
horseball horseballs horseguard horseguards horsepower horsepowers horsepox horst horsts hot hot-dog
hot-dogs hot-line hot-lines hotdog hotdogs hotline hotlines hotte hottentot hottentote hottentotes
hottentots hottereau hottereaux hotteret hotterets hottes hottée hottées hotu hotus houache houaches
houaiche houaiches houblon houblonnage houblonnages houblonnier houblonniers houblonnière houblonnières
houblons houdan houdans houe houes houille houiller houillers houilles houillification houillifications
houillère houillères houka houkas houle houles houlette houlettes houleuse houleuses houleux houligan
houligane houliganes houliganisme houliganismes houligans houlomoteur houlomoteurs houlomotrice
houlomotrices houlque houlques houppe houppelande houppelandes houppes houppette houppettes houppier
houppiers houque houques hourd hourda hourdage hourdages hourdai hourdaient hourdais hourdait hourdant
hourdas hourdasse hourdassent hourdasses hourdassiez hourdassions hourde hourdent hourder hourdera hourderai
hourderaient hourderais hourderait hourderas hourderez hourderiez hourderions hourderons hourderont hourdes
hourdez hourdi hourdie hourdies hourdiez hourdions hourdir hourdira hourdirai hourdiraient hourdirais
hourdirait hourdiras hourdirent hourdirez hourdiriez hourdirions hourdirons hourdiront hourdis hourdissaient
hourdissais hourdissait hourdissant hourdisse hourdissent hourdisses hourdissez hourdissiez hourdissions
hourdissons hourdit hourdons hourds hourdâmes hourdât hourdâtes hourdè hourdèrent hourdé hourdée hourdées
hourdés hourdîmes hourdît hourdîtes houri houris hourque hourques hourra hourras hourvari hourvaris house
houseau houseaux houses houspilla houspillai houspillaient houspillais houspillait houspillant houspillas
houspillasse houspillassent houspillasses houspillassiez houspillassions houspille houspillent houspiller
houspillera houspillerai houspilleraient houspillerais houspillerait houspilleras houspillerez houspilleriez
houspillerions houspillerons houspilleront houspilles houspilleur houspilleurs houspilleuse houspilleuses
houspillez houspilliez houspillions houspillons houspillâmes houspillât houspillâtes houspillè houspillèrent
houspillé houspillée houspillées houspillés houssaie houssaies housse housses houssina houssinai
houssinaient houssinais houssinait houssinant houssinas houssinasse houssinassent houssinasses houssinassiez
houssinassions houssine houssinent houssiner houssinera houssinerai houssineraient houssinerais houssinerait
houssineras houssinerez houssineriez houssinerions houssinerons houssineront houssines houssinez houssiniez
houssinions houssinons houssinâmes houssinât houssinâtes houssinè houssinèrent houssiné houssinée houssinées
houssinés houssoir houssoirs houx hoyau hoyaux hua huai huaient huais huait huant huard huards huart huarts
huas huasse huassent huasses huassiez huassions hub hublot hublots hubs huche huches huchet huchets hue
huent huer huera huerai hueraient huerais huerait hueras huerez hueriez huerions huerons hueront huerta
huertas hues huez huguenot huguenote huguenotes huguenots huiez huions huit huit-reflets huitain huitaine
huitaines huitains huitante huitante-cinq huitante-deux huitante-et-un huitante-et-une huitante-huit
huitante-neuf huitante-quatre huitante-sept huitante-six huitante-trois huitantième huitantièmes huitième
huitièmes hulotte hulottes hululement hululements huma humage humages humai humaient humais humait humant
humas humasse humassent humasses humassiez humassions hume hument humer humera humerai humeraient humerais
humerait humeras humerez humeriez humerions humerons humeront humes humez humiez humions humons humâmes
humât humâtes humè humèrent humé humée humées huméro-scapulaire huméro-scapulaires humés hune hunes hunier
huniers huons huppe huppes huppé huppée huppées huppés hurdler hurdlers hurdleur hurdleurs hurdleuse
hurdleuses hure hures hurla hurlai hurlaient hurlais hurlait hurlant hurlante hurlantes hurlants hurlas
hurlasse hurlassent hurlasses hurlassiez hurlassions hurle hurlement hurlements hurlent hurler hurlera
hurlerai hurleraient hurlerais hurlerait hurleras hurlerez hurleriez hurlerions hurlerons hurleront hurles
hurleur hurleurs hurleuse hurleuses hurlez hurliez hurlions hurlons hurlâmes hurlât hurlâtes hurlè hurlèrent
hurlé hurlée hurlées hurlés huron huronien huronienne huroniennes huroniens huronne huronnes hurons hurrah
hurrahs hurricane hurricanes huskies husky huskys hussard hussarde hussardes hussards hussite hussites hutin
hutinet hutinets hutins hutte huttes huâmes huât huâtes huè huèrent hué huée huées hués hyalite hyalites
hylé hylés hype hypes hyène hyènes hâbla hâblai hâblaient hâblais hâblait hâblant hâblas hâblasse hâblassent
hâblasses hâblassiez hâblassions hâble hâblent hâbler hâblera hâblerai hâbleraient hâblerais hâblerait
hâbleras hâblerez hâblerie hâbleries hâbleriez hâblerions hâblerons hâbleront hâbles hâbleur hâbleurs
hâbleuse hâbleuses hâblez hâbliez hâblions hâblons hâblâmes hâblât hâblâtes hâblè hâblèrent hâblé hâblée
hâblées hâblés hâla hâlai hâlaient hâlais hâlait hâlant hâlas hâlasse hâlassent hâlasses hâlassiez
hâlassions hâle hâlent hâler hâlera hâlerai hâleraient hâlerais hâlerait hâleras hâlerez hâleriez hâlerions
hâlerons hâleront hâles hâlez hâliez hâlions hâloir hâloirs hâlons hâlâmes hâlât hâlâtes hâlè hâlèrent hâlé
hâlée hâlées hâlés hâta hâtai hâtaient hâtais hâtait hâtant hâtas hâtasse hâtassent hâtasses hâtassiez
hâtassions hâte hâtelet hâtelets hâtelette hâtelettes hâtelle hâtelles hâtent hâter hâtera hâterai
hâteraient hâterais hâterait hâteras hâtereau hâtereaux hâterez hâteriez hâterions hâterons hâteront hâtes
hâtez hâtier hâtiers hâtiez hâtif hâtifs hâtions hâtive hâtiveau hâtiveaux hâtivement hâtives hâtons hâtâmes
hâtât hâtâtes hâtè hâtèrent hâté hâtée hâtées hâtés hâve hâves hèle hèlent hèlera hèlerai hèleraient
hèlerais hèlerait hèleras hèlerez hèleriez hèlerions hèlerons hèleront hèles hère hères héla hélai hélaient
hélais hélait hélant hélas hélasse hélassent hélasses hélassiez hélassions héler hélera hélerai héleraient
hélerais hélerait héleras hélerez héleriez hélerions hélerons héleront hélez héliez hélions hélons hélâmes
hélât hélâtes hélè hélèrent hélé hélée hélées hélés héraultais héraultaise héraultaises héraut hérauts
hérissa hérissai hérissaient hérissais hérissait hérissant hérissas hérissasse hérissassent hérissasses
hérissassiez hérissassions hérisse hérissement hérissements hérissent hérisser hérissera hérisserai
hérisseraient hérisserais hérisserait hérisseras hérisserez hérisseriez hérisserions hérisserons hérisseront
hérisses hérissez hérissiez hérissions hérisson hérissonna hérissonnai hérissonnaient hérissonnais
hérissonnait hérissonnant hérissonnas hérissonnasse hérissonnassent hérissonnasses hérissonnassiez
hérissonnassions hérissonne hérissonnent hérissonner hérissonnera hérissonnerai hérissonneraient
hérissonnerais hérissonnerait hérissonneras hérissonnerez hérissonneriez hérissonnerions hérissonnerons
hérissonneront hérissonnes hérissonnez hérissonniez hérissonnions hérissonnons hérissonnâmes hérissonnât
hérissonnâtes hérissonnè hérissonnèrent hérissonné hérissonnée hérissonnées hérissonnés hérissons hérissâmes
hérissât hérissâtes hérissè hérissèrent hérissé hérissée hérissées hérissés héron héronneau héronneaux
héronnière héronnières hérons héros hêtraie hêtraies hêtre hêtres iiiᵉ iiiᵉˢ iiᵈ iiᵈˢ iiᵈᵉ iiᵈᵉˢ iiᵉ iiᵉˢ
iodla iodlai iodlaient iodlais iodlait iodlant iodlas iodlasse iodlassent iodlasses iodlassiez iodlassions
iodle iodlent iodler iodlera iodlerai iodleraient iodlerais iodlerait iodleras iodlerez iodleriez iodlerions
iodlerons iodleront iodles iodlez iodliez iodlions iodlons iodlâmes iodlât iodlâtes iodlè iodlèrent iodlé
iota iotas iourte iourtes ivᵉ ivᵉˢ ixᵉ ixᵉˢ iʳᵉ iʳᵉˢ iᵉʳ iᵉʳˢ one-step one-steps onestep onesteps onze
onzième onzièmement onzièmes ouata ouatai ouataient ouatais ouatait ouatant ouatas ouatasse ouatassent
ouatasses ouatassiez ouatassions ouate ouatent ouater ouatera ouaterai ouateraient ouaterais ouaterait
ouateras ouaterez ouateriez ouaterions ouaterons ouateront ouates ouatez ouatiez ouations ouatons ouatâmes
ouatât ouatâtes ouatè ouatèrent ouaté ouatée ouatées ouatés ouf oui ouistiti ouistitis ouï-dire yH yHz yacht
yacht-club yacht-clubs yachting yachtings yachtman yachtmans yachtmen yachts yachtsman yachtsmans yachtsmen
yachtswoman yachtswomans yachtswomen yachtwoman yachtwomans yachtwomen yack yacks yak yakitori yakitoris
yakoute yakoutes yaks yakuza yakuzas yang yankee yankees yaoi yaois yaourt yaourtière yaourtières yaourts
yapock yapocks yard yards yatagan yatagans yawl yawls yearling yearlings yen yens yeoman yeomanries yeomanry
yeomanrys yeomans yeomen yersinia yersinias yersiniose yersinioses yeti yetis yiddish yidiche yidiches yin
yo-yo yobibit yobibits yobioctet yobioctets yoctohenry yoctohenrys yoctohertz yod yodisa yodisai yodisaient
yodisais yodisait yodisant yodisas yodisasse yodisassent yodisasses yodisassiez yodisassions yodisation
yodisations yodise yodisent yodiser yodisera yodiserai yodiseraient yodiserais yodiserait yodiseras
yodiserez yodiseriez yodiserions yodiserons yodiseront yodises yodisez yodisiez yodisions yodisons yodisâmes
yodisât yodisâtes yodisè yodisèrent yodisé yodisée yodisées yodisés yodla yodlai yodlaient yodlais yodlait
yodlant yodlas yodlasse yodlassent yodlasses yodlassiez yodlassions yodle yodlent yodler yodlera yodlerai
yodleraient yodlerais yodlerait yodleras yodlerez yodleriez yodlerions yodlerons yodleront yodles yodlez
yodliez yodlions yodlons yodlâmes yodlât yodlâtes yodlè yodlèrent yodlé yods yoga yogas yoghi yoghis
yoghourt yoghourts yogi yogis yogourt yogourts yohimbehe yohimbehes yohimbine yohimbines yorkshire
yorkshire-terrier yorkshire-terriers yorkshires yoruba yorubas yottabit yottabits yottahenry yottahenrys
yottahertz yottaoctet yottaoctets yougoslave yougoslaves youpin youpine youpines youpins yourte yourtes
youtubeur youtubeurs youtubeuse youtubeuses youyou youyous youyouta youyoutai youyoutaient youyoutais
youyoutait youyoutant youyoutas youyoutasse youyoutassent youyoutasses youyoutassiez youyoutassions youyoute
youyoutent youyouter youyoutera youyouterai youyouteraient youyouterais youyouterait youyouteras youyouterez
youyouteriez youyouterions youyouterons youyouteront youyoutes youyoutez youyoutiez youyoutions youyoutons
youyoutâmes youyoutât youyoutâtes youyoutè youyoutèrent youyouté yoyo yoyos yoyota yoyotai yoyotaient
yoyotais yoyotait yoyotant yoyotas yoyotasse yoyotassent yoyotasses yoyotassiez yoyotassions yoyote yoyotent
yoyoter yoyotera yoyoterai yoyoteraient yoyoterais yoyoterait yoyoteras yoyoterez yoyoteriez yoyoterions
yoyoterons yoyoteront yoyotes yoyotez yoyotiez yoyotions yoyotons yoyotta yoyottai yoyottaient yoyottais
yoyottait yoyottant yoyottas yoyottasse yoyottassent yoyottasses yoyottassiez yoyottassions yoyotte
yoyottent yoyotter yoyottera yoyotterai yoyotteraient yoyotterais yoyotterait yoyotteras yoyotterez
yoyotteriez yoyotterions yoyotterons yoyotteront yoyottes yoyottez yoyottiez yoyottions yoyottons yoyottâmes
yoyottât yoyottâtes yoyottè yoyottèrent yoyotté yoyotâmes yoyotât yoyotâtes yoyotè yoyotèrent yoyoté yuan
yuans yucca yuccas yuppie yuppies yuzu yuzus yé-yé yéménite yéménites yéti yétis yéyé yéyés yézidi yézidie
yézidies yézidis yézidisme yézidismes énième énièmes
)";

} // namespace

// Matches the whole word exactly, with no folding of case, accents or apostrophes. The caller
// handles case: isListed() tries the word as written and then in lower case, so "Onze" is found as
// "onze", and "Yalta" is found as it stands, while "yalta" is not in the list. The entry
// "hors-d’œuvre" is spelled with U+2019 and matches in that spelling. False means only that the
// word is not listed, which is also the answer for "table" or for an empty view; whether a word
// begins with a vowel or an h must be settled before a false is read as "takes elision".
bool refusesElision(QStringView word)
{
    // A function-local static: the lambda runs once, on the first call, and C++ makes any other
    // thread that arrives meanwhile wait for it to finish. The cost of splitting the list thus
    // falls on the first lookup and not on program start. The set is const from then on, so later
    // calls only read it. Words is a pointer to a literal and needs no run-time initialisation, so
    // a call made while another file's statics are being set up finds it ready.
    static const QSet<QString> words = [] {
        // The set holds QString keys that own their characters, so an entry does not depend on the
        // view it was cut from. Inserting a word that is already present leaves the set as it was,
        // which is why a repeated word in the list does no harm.
        QSet<QString> set;
        // Built from a bare pointer, the view finds its length by scanning for the terminating
        // null, so a null character inside the literal would cut the list off there. The view
        // copies nothing; the characters stay in the literal, and only the single words are copied
        // as they go into the set.
        const QStringView all(Words);
        // Index of the first character of the word being read. Between words it is the position
        // just after the last blank, so the characters from start up to but not including i are
        // the word gathered so far, and there is none when the two are equal.
        qsizetype start = 0;
        // The bound is inclusive on purpose: the extra pass at i == all.size() acts as a closing
        // blank and stores a word that runs right up to the end. With a strict bound such a word
        // would be lost as soon as somebody removed the line break before the closing delimiter.
        // As the list stands, that last pass finds start equal to i and adds nothing.
        for (qsizetype i = 0; i <= all.size(); ++i) {
            // The end test has to come first: at i == all.size() there is no character to read,
            // and the short circuit keeps all[i] from being evaluated out of range.
            // QChar::isSpace() accepts line breaks and the no-break space as well as the plain
            // space, so no entry can contain any of these. Hyphens do not split, which entries
            // such as "one-step" rely on: "one" alone is not listed, so the test takesElision()
            // makes on the part before the hyphen would not catch it.
            if (i == all.size() || all[i].isSpace()) {
                // Skips empty words, which arise wherever two blanks meet and at the line break
                // that opens the literal. There i and start are both 0, so nothing is stored and
                // start becomes 1. "EH" then fills positions 1 and 2; at the blank in position 3
                // the test 3 > 1 holds and two characters are taken from position 1, the second
                // argument of mid() being a length and not an end. Without this test the empty
                // string would enter the set and an empty word would count as refusing elision.
                if (i > start)
                    set.insert(all.mid(start, i - start).toString());
                // Moves past the blank whether or not a word was stored, so a run of blanks is
                // stepped over one at a time. After "EH" ends at position 3, start is 4; "EHz"
                // fills 4 to 6 and is stored at i = 7 with length 7 - 4 = 3. If this were done
                // only after an insertion, the opening line break would stay glued to the first
                // word, and "EH" would be stored with it in front and not be found.
                start = i + 1;
            }
        }
        // The local set is moved or built in place into the static, so the table is not copied
        // word by word. Nothing changes it after this point; a new word belongs in the literal
        // above, not in a later insertion.
        return set;
    }();
    // The set is keyed by QString, so the view is copied into a temporary string for the lookup,
    // and the caller's characters need to last only for this call. One word may cost up to four
    // such lookups: takesElision() tests the whole word and, if that fails and there is a hyphen,
    // the part before it, each as written and in lower case. That second step lets "huit-cents"
    // keep the full form through the entry "huit" without being listed itself.
    return words.contains(word.toString());
}

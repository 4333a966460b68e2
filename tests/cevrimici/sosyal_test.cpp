// The social screens drawn from the state: name order, the player directory with its filters and pages,
// the live profile's duel button, the boss lobby's candidates, pages and start rule, the main menu's boss
// invitation, the incoming duel panel, the arena ranking, and the player-clan page with its confirmations.
#include "cevrimici_ortami.hpp"

#include "cevrimici/dogal_sira.hpp"
#include "motor/image_io.hpp"
#include "motor/window.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>

namespace cevrimici_test {
namespace {

using oyun::cevrimici::dogal_karsilastir;

// Checks the order used for names: digits compare as numbers ("ali9" before "Ali010"), equal
// numbers still get a fixed order ("Ali010" before "Ali10"), ç follows c, and a script outside the
// alphabet comes last.
TEST(DogalSira, NumbersByValueLettersByTheTurkishAlphabetWithoutCase)
{
    // Each sorts strictly before the next; the capital I is the small dotless ı, İ the dotted i.
    const std::vector<std::string> sirali = {"ali",   "Ali2",   "ali9",  "Ali010", "Ali10", "Cem",  "çağrı",
                                             "Deniz", "ılgaz",  "Irmak", "İlker", "iz",     "Ozan", "Öykü",
                                             "Pelin", "Selin",  "Şule",  "Tarık", "Ümit",   "Zeki", "日本"};
    for (std::size_t i = 0; i + 1 < sirali.size(); ++i)
        EXPECT_LT(dogal_karsilastir(sirali[i], sirali[i + 1]), 0) << sirali[i] << " / " << sirali[i + 1];
    // Neighbouring pairs alone would not show that distant names agree with the order, so the
    // whole list is shuffled and sorted back through `dogal_once`. The fixed seed keeps a failure
    // repeatable.
    std::vector<std::string> karisik = sirali;
    std::shuffle(karisik.begin(), karisik.end(), std::mt19937(7));
    std::sort(karisik.begin(), karisik.end(), oyun::cevrimici::dogal_once);
    EXPECT_EQ(karisik, sirali);
    // Case alone still orders (the order is total), and a text equals only itself.
    EXPECT_NE(dogal_karsilastir("ALİ", "ali"), 0);
    // Zero means the very same text, so sorting never treats two different spellings as equal.
    EXPECT_EQ(dogal_karsilastir("ali", "ali"), 0);
    // A broken byte is taken as it stands.
    EXPECT_LT(dogal_karsilastir("a\xff", "a\xff" "b"), 0);
}

class Sosyal : public CevrimiciTesti
{
protected:
    // The order matters: the scene must be started before the guest is connected, and the actor id
    // is there only after that. The list of opened screens is cleared so that a test sees just the
    // ones it opened itself.
    void SetUp() override
    {
        CevrimiciTesti::SetUp();
        baslat();
        bagli_misafir();
        sahne_->acilanlar.clear();
        ben = baglanti()->durum.get_string("actor_id");
    }
    // A reference into the client's live state: what a test sets here is what the next screen
    // draws, until a refresh from the server replaces it.
    Dictionary& durum() { return baglanti()->durum; }
    // The returned dictionary shares its content with the state, which is why `oyuncular_ver` can
    // set the players through it.
    Dictionary dunya() { return durum().get_dictionary("world_view"); }
    // The defaults describe a free, online ork in chapter 3, so a test names only what differs.
    static Dictionary oyuncu(const std::string& ad, const std::string& irk = "ork", bool online = true,
                             bool mesgul = false, double bolum = 3.0)
    {
        return Dictionary{{"ad", ad}, {"irk", irk}, {"online", online}, {"busy", mesgul}, {"tamamlanan_bolum", bolum}};
    }
    void oyuncular_ver(const Dictionary& oyuncular) { dunya().set("oyuncular", oyuncular); }
    // Looks in the screen on top and gives null when there is no such button; the tests use that
    // to show that a button was left out.
    motor::Button* buton(std::string_view ad) { return motor::find_control_as<motor::Button>(katman(), ad); }
    // A missing control and an empty text both read as "", so comparing with "" also checks that a
    // label is absent.
    std::string yazi(std::string_view ad) { return motor::control_text(katman(), ad).value_or(""); }
    // The texts of the buttons named prefix0, prefix1, ... in order.
    std::vector<std::string> sirali_butonlar(const std::string& onek)
    {
        // Counting stops at the first number without a button, so the rows must be numbered from 0
        // without a gap.
        std::vector<std::string> s;
        for (int i = 0; motor::Button* b = buton(onek + std::to_string(i)); ++i)
            s.push_back(b->text());
        return s;
    }
    // The text of the server notice, or an empty string when no notice is open.
    std::string bildirim()
    {
        auto* p = pencere("SUNUCU_BILDIRIMI");
        return p ? p->text() : std::string();
    }
    // The player's own actor id. Lobbies and clans name him by it, while the world view lists him
    // as "yerel_oyuncu".
    std::string ben;
};

// Seventeen players at eight to a page give pages of 8, 8 and 1. The player himself is in the list
// and counts like the others.
TEST_F(Sosyal, TheDirectoryListsOnlinePlayersFirstInNaturalOrderOnPagesOfEight)
{
    Dictionary oyuncular{{"yerel_oyuncu", oyuncu("Ben")}};
    // 16 others: Oyuncu1..Oyuncu8 online (one busy), Oyuncu9..Oyuncu16 offline.
    for (int i = 1; i <= 16; ++i)
        oyuncular.set("id-" + std::to_string(i), oyuncu("Oyuncu" + std::to_string(i), i % 2 ? "ork" : "elf", i <= 8, i == 3));
    oyuncular_ver(oyuncular);

    sahne_->_oyuncu_listesini_ac("", false, 0);
    ASSERT_EQ(katman_adi(), "OYUNCU_LISTESI");
    EXPECT_EQ(yazi("SAYIM"), "17 oyuncu · Sayfa 1/3");
    const std::vector<std::string> ilk = sirali_butonlar("OYUNCU_");
    ASSERT_EQ(ilk.size(), 8u);
    // The own row is marked "(SEN)" but not pinned to the top: "Ben" simply sorts before
    // "Oyuncu1".
    EXPECT_EQ(ilk[0], "Ben (SEN) · ork · Bölüm 3 · ÇEVRİMİÇİ · PROFİL");
    EXPECT_EQ(ilk[1], "Oyuncu1 · ork · Bölüm 3 · ÇEVRİMİÇİ · PROFİL");
    EXPECT_EQ(ilk[3], "Oyuncu3 · ork · Bölüm 3 · MEŞGUL · PROFİL");
    // There is no page before the first, and the buttons of the filters in force are disabled:
    // here all players and all races.
    EXPECT_TRUE(buton("ONCEKI")->is_disabled());
    EXPECT_TRUE(buton("TUM_OYUNCULAR")->is_disabled());
    EXPECT_TRUE(buton("IRK_TUMU")->is_disabled());

    ASSERT_TRUE(bas("SONRAKI"));
    const std::vector<std::string> ikinci = sirali_butonlar("OYUNCU_");
    // Nine players are online, the own one included. Eight fill the first page, so Oyuncu8 opens
    // the second, ahead of the offline group.
    ASSERT_EQ(ikinci.size(), 8u);
    // Oyuncu9 comes before Oyuncu10, the offline group after every online player.
    EXPECT_EQ(ikinci[0], "Oyuncu8 · elf · Bölüm 3 · ÇEVRİMİÇİ · PROFİL");
    EXPECT_EQ(ikinci[1], "Oyuncu9 · ork · Bölüm 3 · ÇEVRİMDIŞI · PROFİL");
    EXPECT_EQ(ikinci[2], "Oyuncu10 · elf · Bölüm 3 · ÇEVRİMDIŞI · PROFİL");
    ASSERT_TRUE(bas("SONRAKI"));
    EXPECT_EQ(sirali_butonlar("OYUNCU_").size(), 1u);
    EXPECT_EQ(yazi("SAYIM"), "17 oyuncu · Sayfa 3/3");
    EXPECT_TRUE(buton("SONRAKI")->is_disabled());
    // Pages are counted from 0 inside and from 1 on the screen, so 2 is shown as 3/3.
    EXPECT_EQ(sahne_->oyuncu_liste_sayfa, 2);

    // Filters keep each other and start at page 0; a page past the end is clamped and remembered.
    ASSERT_TRUE(bas("CEVRIMICI_OYUNCULAR"));
    // A busy player counts as online: Ben and Oyuncu1 to Oyuncu8 make nine.
    EXPECT_EQ(yazi("SAYIM"), "9 oyuncu · Sayfa 1/2");
    ASSERT_TRUE(bas("IRK_ELF"));
    // The even numbers are elves, and of those 2, 4, 6 and 8 are online. The online filter thus
    // stayed in force when the race was chosen.
    EXPECT_EQ(yazi("SAYIM"), "4 oyuncu · Sayfa 1/1");
    EXPECT_TRUE(buton("IRK_ELF")->is_disabled());
    EXPECT_TRUE(buton("CEVRIMICI_OYUNCULAR")->is_disabled());
    sahne_->_oyuncu_listesini_ac("iblis", true, 5);
    EXPECT_EQ(yazi("SAYIM"), "Bu seçimde oyuncu yok. Diğer oyuncular giriş yaptığında burada görünür.");
    // With no player left by the filter, the requested page 5 falls back to 0, and that value is
    // what the scene keeps.
    EXPECT_EQ(sahne_->oyuncu_liste_sayfa, 0);
    EXPECT_EQ(sahne_->oyuncu_liste_irki, "iblis");
}

TEST_F(Sosyal, TheRefreshRebuildsTheDirectoryAtItsFilterWhenThePlayersChange)
{
    sahne_->_oyuncu_listesini_ac("ork", true, 0);
    ASSERT_EQ(katman_adi(), "OYUNCU_LISTESI");
    // The address of the layer tells whether the screen was rebuilt; it is compared and never read
    // through.
    const motor::ColorRect* once = katman();
    // A refresh with nothing changed keeps the screen as it is.
    const std::size_t yuklemeler = istek("GET", "/v2/worlds/dunya-1/game");
    // Waiting for one more state request makes sure a refresh really took place before the layer
    // is compared.
    ASSERT_TRUE(bekle([&] { return istek("GET", "/v2/worlds/dunya-1/game") > yuklemeler; }));
    sakinles();
    EXPECT_EQ(katman(), once);
    // The name is changed on the server and not in the client's state, so it can reach the screen
    // only through the refresh.
    oyun_->karakteri_degistir(hesap_kimligi(), "dunya-1", [](deneme_sunucusu::Karakter& k) { k.ad = "Yeni Ad"; });
    // "Demir Yürek" of the stand-in's world, then the new name.
    ASSERT_TRUE(bekle([&] { return yazi("OYUNCU_1").rfind("Yeni Ad (SEN)", 0) == 0; }));
    // The new layer must come back with the race and online filter it had before, or the player
    // would lose his place in the list at each change.
    EXPECT_NE(katman(), once);
    EXPECT_EQ(sahne_->oyuncu_liste_irki, "ork");
    EXPECT_TRUE(sahne_->oyuncu_liste_online);
    EXPECT_TRUE(buton("IRK_ORK")->is_disabled());
}

TEST_F(Sosyal, TheOwnRowOpensTheProfileAndAnotherTheLiveProfileWhoseGeriReturns)
{
    oyuncular_ver({{"yerel_oyuncu", oyuncu("Ben")}, {"id-1", oyuncu("<b>Ayşe</b>", "elf", true, false, 7.0)}});
    sahne_->_oyuncu_listesini_ac("", false, 0);
    // Row 0 is the player himself, and pressing it opens the ordinary profile instead of the live
    // one.
    ASSERT_TRUE(bas("OYUNCU_0"));
    EXPECT_EQ(sahne_->son(), "profile");

    // The profile has taken the list's place, so the list is opened again for the second row.
    sahne_->_oyuncu_listesini_ac("", false, 0);
    ASSERT_TRUE(bas("OYUNCU_1"));
    ASSERT_EQ(katman_adi(), "CANLI_OYUNCU_PROFILI");
    // Names are shown as they are, never as markup or through the catalogue.
    EXPECT_EQ(yazi("AD"), "<b>Ayşe</b>");
    // The race is shown in capitals and the chapter as a whole number, though the state holds 7.0.
    EXPECT_EQ(yazi("BILGI"), "ELF · Bölüm 7 · ÇEVRİMİÇİ");
    // Back leads to the directory and not to the main menu.
    ASSERT_TRUE(bas("GERI"));
    EXPECT_EQ(katman_adi(), "OYUNCU_LISTESI");

    // A player no longer in the world view opens nothing.
    sahne_->_canli_oyuncu_profilini_ac("gitmis");
    EXPECT_EQ(katman_adi(), "OYUNCU_LISTESI");
}

TEST_F(Sosyal, TheDuelButtonIsEnabledOnlyForAFreeOnlineCandidate)
{
    struct Satir
    {
        // The first three are the conditions, the last is the expected state of the button.
        bool online, mesgul, aday, etkin;
    };
    // The first row meets all three conditions and each of the others fails exactly one: offline,
    // busy, or not listed as a candidate. So none of the three can be dropped without a failing
    // row.
    for (const Satir& s : {Satir{true, false, true, true}, Satir{false, false, true, false},
                           Satir{true, true, true, false}, Satir{true, false, false, false}}) {
        // Names the failing row by its three flags, for example "101" for online, not busy,
        // candidate.
        SCOPED_TRACE(std::to_string(s.online) + std::to_string(s.mesgul) + std::to_string(s.aday));
        oyuncular_ver({{"id-1", oyuncu("Ayşe", "ork", s.online, s.mesgul)}});
        durum().set("duel_candidates", s.aday ? Array{"id-1"} : Array{});
        sahne_->_canli_oyuncu_profilini_ac("id-1");
        ASSERT_EQ(katman_adi(), "CANLI_OYUNCU_PROFILI");
        EXPECT_EQ(!buton("DUELLO_DAVETI")->is_disabled(), s.etkin);
    }
    // Pressing it sends the invitation; the stand-in does not know the player and refuses.
    oyuncular_ver({{"id-1", oyuncu("Ayşe")}});
    durum().set("duel_candidates", Array{"id-1"});
    sahne_->_canli_oyuncu_profilini_ac("id-1");
    // Commands are counted from here, so earlier traffic does not matter. `sakinles` lets the
    // answer come in before the count and the notice are read.
    const std::size_t once = istek("POST", "/v2/worlds/dunya-1/game/command");
    ASSERT_TRUE(bas("DUELLO_DAVETI"));
    sakinles();
    EXPECT_EQ(istek("POST", "/v2/worlds/dunya-1/game/command"), once + 1);
    EXPECT_EQ(bildirim(), "Bu oyuncu şu anda düelloya katılamıyor.");
}

// Six players can be invited, and the screen shows five to a page. Starting takes both four
// members and the leader's seat, so the lobby is changed step by step to try each condition.
TEST_F(Sosyal, TheLobbyPagesItsCandidatesAndStartsOnlyForTheLeaderWithFour)
{
    Dictionary oyuncular;
    Array adaylar;
    for (const char* kimlik : {"a1", "a2", "a3", "a4", "a5", "a6"}) {
        // `kimlik + 1` skips the first letter of the id, so "a1" gives the name "Aday1".
        oyuncular.set(kimlik, oyuncu(std::string("Aday") + (kimlik + 1)));
        adaylar.push_back(kimlik);
    }
    // Not invitable: a member, an offline player, a busy one, and one the server does not list.
    oyuncular.set("uye", oyuncu("Üye"));
    oyuncular.set("kapali", oyuncu("Kapalı", "ork", false));
    oyuncular.set("mesgul", oyuncu("Meşgul", "ork", true, true));
    oyuncular.set("liste_disi", oyuncu("Dışarıda"));
    // These three are on the server's candidate list, so the screen itself has to drop them.
    // "liste_disi" is the opposite case: free and online, but not on the list.
    for (const char* k : {"uye", "kapali", "mesgul"})
        adaylar.push_back(k);
    oyuncular_ver(oyuncular);
    durum().set("boss_candidates", adaylar);
    durum().set("lobby", Dictionary{{"boss", "kizilkan_goril"},
                                    {"difficulty", 2.0},
                                    {"members", Array{ben, "uye", "cok-uzun-bir-kimlik"}},
                                    {"leader", ben},
                                    {"invites", Array{"a2"}}});

    sahne_->_lobi_ekrani_ac(0);
    ASSERT_EQ(katman_adi(), "SUNUCU_LOBISI");
    EXPECT_EQ(yazi("ZORLUK"), "Zorluk 2 · 3/4 oyuncu");
    EXPECT_EQ(yazi("UYE_1"), "1 · SEN");
    EXPECT_EQ(yazi("UYE_2"), "2 · Üye");
    EXPECT_EQ(yazi("UYE_3"), "3 · cok-uzun"); // an unknown id by its first 8 characters
    // The invited player keeps his place in the list, with another text and a disabled button, so
    // the others do not move when somebody is invited.
    EXPECT_EQ(sirali_butonlar("ADAY_"),
              (std::vector<std::string>{"Aday1 · DAVET ET", "Aday2 · DAVET EDİLDİ", "Aday3 · DAVET ET",
                                        "Aday4 · DAVET ET", "Aday5 · DAVET ET"}));
    EXPECT_TRUE(buton("ADAY_1")->is_disabled());
    EXPECT_TRUE(buton("ONCEKI")->is_disabled());
    // The player leads this lobby, but three members are not enough.
    EXPECT_TRUE(buton("SAVASA_BASLA")->is_disabled());
    ASSERT_TRUE(bas("SONRAKI"));
    EXPECT_EQ(sirali_butonlar("ADAY_"), std::vector<std::string>{"Aday6 · DAVET ET"});
    EXPECT_TRUE(buton("SONRAKI")->is_disabled());

    // `lobi` shares its content with the state, so the changes made through it below are drawn
    // when the screen is opened again.
    Dictionary lobi = durum().get_dictionary("lobby");
    lobi.set("members", Array{ben, "uye", "a1", "a3"});
    sahne_->_lobi_ekrani_ac(0);
    EXPECT_FALSE(buton("SAVASA_BASLA")->is_disabled());
    // Not the leader: no candidates and no start, even with four.
    lobi.set("leader", "uye");
    sahne_->_lobi_ekrani_ac(0);
    EXPECT_EQ(buton("ADAY_0"), nullptr);
    EXPECT_TRUE(buton("SAVASA_BASLA")->is_disabled());
    // Leaving is open to a member who does not lead.
    EXPECT_FALSE(buton("LOBIDEN_CIK")->is_disabled());

    // The leader with nobody to invite is told so; without a lobby the main menu opens.
    lobi.set("leader", ben);
    durum().set("boss_candidates", Array{});
    // Page 3 does not exist here. The screen must still open, with its message and without a next
    // page.
    sahne_->_lobi_ekrani_ac(3);
    EXPECT_EQ(yazi("ADAY_YOK"), "Şu anda davet edilebilecek çevrimiçi oyuncu yok.");
    EXPECT_EQ(buton("ADAY_0"), nullptr);
    EXPECT_TRUE(buton("SONRAKI")->is_disabled());
    // An empty dictionary stands for having no lobby.
    durum().set("lobby", Dictionary{});
    sahne_->_lobi_ekrani_ac(0);
    EXPECT_EQ(sahne_->son(), "main");
}

// The button follows the invitation list in the state, both when the menu is built and when it is
// updated while open.
TEST_F(Sosyal, TheMainMenuShowsTheBossInvitationOnlyWhileOneWaits)
{
    durum().set("invitations", Array{Dictionary{{"id", "lobi-7"}}});
    sahne_->_bolum_secim_ekrani_olustur();
    ASSERT_EQ(katman_adi(), "ANA_SECIM_KATMANI");
    ASSERT_NE(buton("SUNUCU_DAVETI"), nullptr);
    EXPECT_EQ(buton("SUNUCU_DAVETI")->text(), "BOSS DAVETİ · KATIL");
    // A refresh replaces it; an empty list removes it.
    durum().set("invitations", Array{});
    // Updates the button in the menu that is already open, without building the menu again.
    sahne_->_davet_dugmesini_guncelle();
    EXPECT_EQ(buton("SUNUCU_DAVETI"), nullptr);
    // Pressing it joins the first invitation: the stand-in knows no such lobby and refuses.
    durum().set("invitations", Array{Dictionary{{"id", "lobi-7"}}, Dictionary{{"id", "lobi-8"}}});
    sahne_->_davet_dugmesini_guncelle();
    ASSERT_TRUE(bas("SUNUCU_DAVETI"));
    sakinles();
    EXPECT_EQ(bildirim(), "Oyuncu çevrimdışı oldu veya artık katılmaya uygun değil. Liste yenilendi.");
}

// The panel hangs on the scene itself and not on the current screen, so it is looked up through
// `sahne_` and not with the fixture's helpers. An invitation waits in the state from the start, so
// the battle flag alone keeps the panel away at first.
TEST_F(Sosyal, TheIncomingDuelPanelIsHiddenDuringAServerBattle)
{
    oyuncular_ver({{"id-1", oyuncu("Ayşe")}});
    durum().set("duel_invitations", Array{Dictionary{{"id", "d1"}, {"from", "id-1"}, {"seconds_left", 42.0}}});
    sahne_->sunucu_savas_aktif = true;
    sahne_->_duel_davetini_guncelle();
    EXPECT_EQ(sahne_->find_child("CANLI_DUELLO_DAVETI", false), nullptr);

    // Once the battle is over, the next update shows the invitation that was waiting.
    sahne_->sunucu_savas_aktif = false;
    sahne_->_duel_davetini_guncelle();
    motor::Node* panel = sahne_->find_child("CANLI_DUELLO_DAVETI", false);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(motor::label_text(panel, "DAVET_YAZISI"), "Ayşe · DÜELLO DAVETİ · 42 sn");
    // Above the menu layer, so its buttons take the press.
    EXPECT_TRUE(motor::is_reachable(motor::find_control(panel, "KABUL_ET")));

    // An inviter the world view does not know is "Oyuncu"; no invitation, no panel.
    durum().set("duel_invitations", Array{Dictionary{{"id", "d2"}, {"from", "gizli"}, {"seconds_left", 5.0}}});
    // The panel is looked up again after each update, because the pointer from before may belong
    // to a panel that has been replaced.
    sahne_->_duel_davetini_guncelle();
    EXPECT_EQ(motor::label_text(sahne_->find_child("CANLI_DUELLO_DAVETI", false), "DAVET_YAZISI"),
              "Oyuncu · DÜELLO DAVETİ · 5 sn");
    durum().set("duel_invitations", Array{});
    sahne_->_duel_davetini_guncelle();
    EXPECT_EQ(sahne_->find_child("CANLI_DUELLO_DAVETI", false), nullptr);
}

TEST_F(Sosyal, TheDuelWaitingScreenShowsTheClockAndCancels)
{
    durum().set("duel", Dictionary{{"seconds_left", 57.0}});
    sahne_->_duel_saati_esitle(); // as every applied state does
    // Set on purpose, so that the check below shows the waiting screen itself clearing the flag.
    sahne_->sunucu_savas_aktif = true;
    sahne_->_duel_bekleme_ekrani();
    ASSERT_EQ(katman_adi(), "CANLI_DUELLO_BEKLEME");
    EXPECT_FALSE(sahne_->sunucu_savas_aktif);
    EXPECT_EQ(yazi("DUELLO_SAATI"), "Kabul / ret bekleniyor · 57 sn");
    ASSERT_TRUE(bas("DAVETI_IPTAL_ET"));
    sakinles();
    EXPECT_EQ(bildirim(), "Davetin süresi doldu veya davet artık geçerli değil.");
}

// Groups are counted from 0 in the records and from 1 on the screen, so group 2 is shown as "Arena
// 3".
TEST_F(Sosyal, TheArenaRankingPagesItsGroupAndSaysWhenItIsEmpty)
{
    Dictionary kayitlar;
    for (int i = 1; i <= 10; ++i)
        kayitlar.set("o" + std::to_string(i), Dictionary{{"id", "o" + std::to_string(i)},
                                                         {"ad", "Oyuncu" + std::to_string(i)},
                                                         {"puan", 20 - i},
                                                         {"tamamlanan_bolum", 5},
                                                         {"arena_grubu", 2}});
    // Put straight into the scene. The points are 20 - i, so Oyuncu1 leads with 19 and Oyuncu10
    // closes with 10.
    sahne_->arena_siralama_kayitlari = kayitlar;

    // Group 1 has no players. It still counts as one page, so the heading reads 1/1 and not 1/0.
    sahne_->_arena_siralama_listesi_ac(1, 0);
    ASSERT_EQ(katman_adi(), "ARENA_SIRALAMA");
    EXPECT_EQ(yazi("SAYIM"), "Arena 2 · 0 oyuncu · Sayfa 1/1");
    EXPECT_EQ(yazi("BOS"), "Bu arena grubunda henüz oyuncu yok.");
    // The button of the group on show is disabled; it carries the screen's number, one higher than
    // the group's.
    EXPECT_TRUE(buton("ARENA_2")->is_disabled());
    EXPECT_TRUE(buton("SONRAKI")->is_disabled());

    ASSERT_TRUE(bas("ARENA_3"));
    EXPECT_EQ(yazi("SAYIM"), "Arena 3 · 10 oyuncu · Sayfa 1/2");
    EXPECT_EQ(yazi("SATIR_0"), "1. Oyuncu1 · 19 puan · Bölüm 5");
    EXPECT_EQ(yazi("BOS"), "");
    ASSERT_TRUE(bas("SONRAKI"));
    // A page holds nine rows, so the tenth player opens the second one. His rank goes on from the
    // first page instead of starting again at 1.
    EXPECT_EQ(yazi("SATIR_0"), "10. Oyuncu10 · 10 puan · Bölüm 5");
    EXPECT_EQ(yazi("SATIR_1"), "");
    // The scene remembers the group and page as it counts them itself, both from 0.
    EXPECT_EQ(sahne_->arena_liste_grubu, 2);
    EXPECT_EQ(sahne_->arena_liste_sayfa, 1);
}

class KlanSayfasi : public Sosyal
{
protected:
    // Replaces the whole clan record in the state. An empty `klan` stands for a player without a
    // clan, `dizin` lists the clans he may join, and `basvurular` holds the ids of those he has
    // applied to.
    void klan_ver(Dictionary klan, Array dizin = {}, Array basvurular = {})
    {
        durum().set("player_clans",
                    Dictionary{{"clan", std::move(klan)}, {"directory", std::move(dizin)}, {"applications", std::move(basvurular)}});
    }
    // Scrolls the page's column until the button is in view, then presses it.
    bool kaydirip_bas(std::string_view ad)
    {
        // Gives false, without pressing, when the page has no such column or button.
        auto* kaydirma = motor::find_control_as<motor::ScrollContainer>(katman(), "KLAN_KAYDIRMA");
        motor::Button* b = buton(ad);
        if (!kaydirma || !b)
            return false;
        // Leaves the button 100 units below the top of the column, so it is inside the visible
        // part when it is pressed.
        kaydirma->set_scroll_vertical(b->position().y - 100.0);
        // False here can also mean that something covers the button; the test of the modal
        // question relies on that.
        return bas(ad);
    }
    // Finds the open question, or gives null when there is none. The dialog sits inside a cover
    // that hangs on the scene, so it is not part of the clan page.
    motor::ConfirmationDialog* onay()
    {
        motor::Node* perde = sahne_->find_child("ONAY_SORUSU", false);
        return perde ? dynamic_cast<motor::ConfirmationDialog*>(perde->find_child("ONAY_PENCERESI", false)) : nullptr;
    }
};

TEST_F(KlanSayfasi, WithoutAClanAFullClanTakesNoApplicationButOneSentCanBeWithdrawn)
{
    // Three cases side by side: a full clan, a full clan already applied to, and one with room.
    klan_ver({}, Array{Dictionary{{"id", "k1"}, {"name", "Dolu"}, {"members", 10.0}, {"capacity", 10.0}},
                       Dictionary{{"id", "k2"}, {"name", "Başvurulan"}, {"members", 10.0}, {"capacity", 10.0}},
                       Dictionary{{"id", "k3"}, {"name", "Açık"}, {"members", 2.0}, {"capacity", 10.0}}},
             Array{"k2"});
    sahne_->_oyuncu_klanlarini_ac();
    ASSERT_EQ(katman_adi(), "OYUNCU_KLANLARI");
    EXPECT_EQ(yazi("BASLIK"), "KLAN KUR / KATIL");
    EXPECT_EQ(yazi("KLAN_0"), "Dolu · 10/10 üye");
    EXPECT_TRUE(buton("BASVUR_0")->is_disabled());
    // For the clan applied to, the withdraw button takes the place of the apply button, and the
    // clan being full does not disable it.
    EXPECT_EQ(buton("BASVUR_1"), nullptr);
    EXPECT_FALSE(buton("GERI_CEK_1")->is_disabled());
    EXPECT_FALSE(buton("BASVUR_2")->is_disabled());
    EXPECT_EQ(yazi("KLAN_YOK"), "");

    // With an empty directory the page says so and still offers to found a clan.
    klan_ver({});
    sahne_->_oyuncu_klanlarini_ac();
    EXPECT_EQ(yazi("KLAN_YOK"), "Bu ırkta henüz kurulmuş klan yok. İlk klanı sen kurabilirsin.");
    // Founding sends the trimmed name; the stand-in then shows the new clan.
    ASSERT_TRUE(motor::type_text(katman(), "KLAN_ADI", "  Kurtlar  "));
    ASSERT_TRUE(bas("KLAN_KUR"));
    sakinles();
    EXPECT_EQ(katman_adi(), "OYUNCU_KLANLARI");
    // The heading is now the clan's name, which shows that the page was redrawn from the server's
    // new state.
    EXPECT_EQ(yazi("BASLIK"), "Kurtlar");
}

TEST_F(KlanSayfasi, TheLeaderReviewsAndManagesOthersButNotHimselfAndRiskyStepsAreConfirmed)
{
    // b1 is not a member; he is the applicant the leader can accept or refuse.
    oyuncular_ver({{"u1", oyuncu("Ali")}, {"u2", oyuncu("Veli")}, {"b1", oyuncu("Can")}});
    klan_ver(Dictionary{{"name", "Kurtlar"},
                        {"leader", ben},
                        {"members", Array{ben, "u1", "u2"}},
                        {"capacity", 10.0},
                        {"requests", Array{"b1"}}});
    sahne_->_oyuncu_klanlarini_ac();
    EXPECT_EQ(yazi("BASLIK"), "Kurtlar");
    EXPECT_EQ(yazi("UYE_SAYISI"), "3/10 üye · Lider: SEN");
    // The numbers in the button names follow the member list, so 0 is the leader himself, 1 is Ali
    // and 2 is Veli. The leader gets neither button for himself.
    EXPECT_EQ(yazi("UYE_0"), "SEN · LİDER");
    EXPECT_EQ(buton("DEVRET_0"), nullptr);
    EXPECT_EQ(buton("CIKAR_0"), nullptr);
    EXPECT_EQ(buton("DEVRET_1")->text(), "LİDERLİĞİ DEVRET · Ali");
    EXPECT_EQ(buton("CIKAR_2")->text(), "KLANDAN ÇIKAR · Veli");
    EXPECT_EQ(buton("KABUL_0")->text(), "KABUL ET · Can");
    EXPECT_EQ(buton("RET_0")->text(), "REDDET · Can");

    // Cancelling the question sends nothing; confirming sends the command.
    const std::string yol = "/v2/worlds/dunya-1/game/command";
    // The count taken here must stay the same after the cancelled question and grow by one after
    // the confirmed one.
    const std::size_t once = istek("POST", yol);
    ASSERT_TRUE(kaydirip_bas("CIKAR_2"));
    ASSERT_NE(onay(), nullptr);
    EXPECT_EQ(onay()->text(), "Veli klandan çıkarılsın mı?");
    // The question is modal: the page behind it takes no press.
    EXPECT_FALSE(kaydirip_bas("KLANDAN_AYRIL"));
    ASSERT_TRUE(motor::press_button(onay()->cancel_button()));
    sakinles();
    EXPECT_EQ(istek("POST", yol), once);
    ASSERT_TRUE(kaydirip_bas("DEVRET_1"));
    // The question names the member it is about, so a press on the wrong row can still be noticed
    // and cancelled.
    EXPECT_EQ(onay()->text(), "Klan liderliği Ali oyuncusuna devredilsin mi?");
    ASSERT_TRUE(motor::press_button(onay()->ok_button()));
    sakinles();
    EXPECT_EQ(istek("POST", yol), once + 1);
    // The stand-in has no such clan: the page is reopened from the reloaded state with the clan notice.
    EXPECT_EQ(bildirim(), "Önce bir klana katılmalısın.");
    EXPECT_EQ(katman_adi(), "OYUNCU_KLANLARI");
}

TEST_F(KlanSayfasi, AMemberSeesNoLeaderButtonsAndTheCourtyardNeedsAClan)
{
    oyuncular_ver({{"u1", oyuncu("Ali")}});
    // The player stands second in the list and does not lead, so the leader's mark must follow the
    // "leader" field and not the position.
    klan_ver(Dictionary{{"name", "Kurtlar"}, {"leader", "u1"}, {"members", Array{"u1", ben}}, {"capacity", 10.0},
                        {"requests", Array{}}});
    sahne_->_oyuncu_klanlarini_ac();
    EXPECT_EQ(yazi("UYE_SAYISI"), "2/10 üye · Lider: Ali");
    EXPECT_EQ(yazi("UYE_0"), "Ali · LİDER");
    // A member who does not lead sees neither the applications nor the buttons for managing
    // others.
    EXPECT_EQ(yazi("BASVURULAR"), "");
    EXPECT_EQ(buton("DEVRET_1"), nullptr);
    ASSERT_TRUE(bas("KARARGAH"));
    EXPECT_EQ(katman_adi(), "KLAN_KATMANI");

    // Without a clan, the courtyard and the technology screen both lead to the page where one can
    // be founded or joined.
    klan_ver({});
    sahne_->_klan_ekrani_ac();
    EXPECT_EQ(katman_adi(), "OYUNCU_KLANLARI");
    sahne_->_klan_teknolojileri_ekrani_ac();
    EXPECT_EQ(katman_adi(), "OYUNCU_KLANLARI");
    // The clan score comes from the world view's clan of the player's race.
    dunya().set("klanlar", Dictionary{{"ork", Dictionary{{"puan", 1234.0}}}});
    // The score is a decimal number in the view and is read as a whole one.
    EXPECT_EQ(sahne_->_deneme_klan_puani(), 1234);
}

} // namespace
} // namespace cevrimici_test

namespace cevrimici_test {
namespace {

// Pictures of the social screens in Turkish and Arabic, to the folder named by ZARVENIK_MENU_GORUNTULERI
// when it is set (to be looked at), else to a temporary folder.
class SosyalGoruntu : public CevrimiciTesti
{
};

// One state is prepared and then drawn screen by screen in both languages. The checks are that
// each picture is written and can be read back; how it looks is left to the eye.
TEST_F(SosyalGoruntu, SocialScreensAreDrawnInTurkishAndArabic)
{
    motor::AppOptions secenek;
    secenek.headless = true;
    // The headless application draws the same tree the fixture uses, so it is made before the
    // scene is started in it.
    motor::App uygulama(agac_, secenek);
    ASSERT_TRUE(uygulama.ok());
    baslat();
    bagli_misafir();
    const std::string klasor = goruntu_klasoru();

    // A reference to the client's live state, so each `d.set` below is seen by the screen opened
    // after it.
    Dictionary& d = baglanti()->durum;
    const std::string ben = d.get_string("actor_id");
    Dictionary oyuncular{{"yerel_oyuncu", Dictionary{{"ad", "Ben"}, {"irk", "ork"}, {"online", true}, {"tamamlanan_bolum", 12.0}}}};
    // The names mix Turkish letters, a space and numbers, to show them in the list and beside
    // Arabic text.
    const char* adlar[] = {"Ayşe", "Kara Kurt", "Oyuncu9", "Oyuncu10", "Zümrüt", "Ejder", "Gölge", "Işık", "Demir"};
    for (int i = 0; i < 9; ++i)
        oyuncular.set("o" + std::to_string(i), Dictionary{{"ad", adlar[i]},
                                                         {"irk", i % 2 ? "elf" : "ork"},
                                                         {"online", i < 6},
                                                         {"busy", i == 2},
                                                         {"tamamlanan_bolum", 10.0 + i}});
    d.get_dictionary("world_view").set("oyuncular", oyuncular);
    d.set("boss_candidates", Array{"o0", "o1", "o3", "o4"});
    d.set("duel_candidates", Array{"o0"});
    d.set("lobby", Dictionary{{"boss", "kizilkan_goril"},
                              {"difficulty", 2.0},
                              {"members", Array{ben, "o5"}},
                              {"leader", ben},
                              {"invites", Array{"o1"}}});
    d.set("duel", Dictionary{{"seconds_left", 48.0}});
    d.set("duel_invitations", Array{Dictionary{{"id", "d1"}, {"from", "o0"}, {"seconds_left", 51.0}}});
    // Four players with 8, 6, 4 and 2 points, all in the first arena group.
    Dictionary kayitlar;
    for (int i = 0; i < 4; ++i)
        kayitlar.set("o" + std::to_string(i), Dictionary{{"id", "o" + std::to_string(i)}, {"ad", adlar[i]},
                                                         {"puan", 8 - 2 * i}, {"tamamlanan_bolum", 10 + i},
                                                         {"arena_grubu", 0}});
    sahne_->arena_siralama_kayitlari = kayitlar;
    // The player leads this clan and one application waits, so the picture includes the leader's
    // buttons.
    const Dictionary kurulu{{"name", "Kara Kurtlar"},
                            {"leader", ben},
                            {"members", Array{ben, "o0", "o4"}},
                            {"capacity", 10.0},
                            {"requests", Array{"o1"}}};
    // The state without a clan: one clan is full and the other has been applied to, so both forms
    // of the row are drawn.
    const Dictionary klansiz{
        {"clan", Dictionary{}},
        {"directory", Array{Dictionary{{"id", "k1"}, {"name", "Demir Yumruk"}, {"members", 10.0}, {"capacity", 10.0}},
                            Dictionary{{"id", "k2"}, {"name", "Gece Avcıları"}, {"members", 3.0}, {"capacity", 10.0}}}},
        {"applications", Array{"k2"}}};

    for (const char* dil : {"Türkçe", "العربية"}) {
        oyun::Dil::dil_sec(dil);
        const std::string ek = std::string(dil) == "Türkçe" ? "tr" : "ar";
        // Draws two frames, saves them as, for example, sosyal_lobi_tr.png and reads the file
        // back. A failed ASSERT leaves just this lambda, so the pictures after it are still tried.
        auto resim = [&](const std::string& ad) {
            sahne_->sunucu_yenileme = 0.0; // no poll replaces the state set here
            const std::string yol = klasor + "/sosyal_" + ad + "_" + ek + ".png";
            ASSERT_TRUE(uygulama.run_headless(2, yol));
            ASSERT_TRUE(motor::load_png(yol));
        };
        sahne_->_oyuncu_listesini_ac("", false, 0);
        resim("oyuncular");
        sahne_->_canli_oyuncu_profilini_ac("o0");
        resim("canli_profil");
        sahne_->_lobi_ekrani_ac(0);
        resim("lobi");
        sahne_->_duel_bekleme_ekrani();
        sahne_->_duel_davetini_guncelle();
        resim("duello");
        // The invitation panel lies above the screens and would cover the menu, so it is removed
        // before the next picture.
        d.set("duel_invitations", Array{});
        sahne_->_duel_davetini_guncelle();
        d.set("invitations", Array{Dictionary{{"id", "lobi-1"}}});
        sahne_->_bolum_secim_ekrani_olustur();
        resim("ana_menu_daveti");
        // Put back so that the second language finds the invitation again when its duel picture is
        // drawn.
        d.set("duel_invitations", Array{Dictionary{{"id", "d1"}, {"from", "o0"}, {"seconds_left", 51.0}}});
        sahne_->_arena_siralama_listesi_ac(0, 0);
        resim("arena_siralamasi");
        d.set("player_clans", klansiz);
        sahne_->_oyuncu_klanlarini_ac();
        resim("klan_yok");
        d.set("player_clans", Dictionary{{"clan", kurulu}, {"directory", Array{}}, {"applications", Array{}}});
        sahne_->_oyuncu_klanlarini_ac();
        resim("klan");
        // The question is opened for its picture only, so confirming it would do nothing.
        sahne_->_onay_sor(oyun::Dil::cevir("Klandan ayrılmak istiyor musun? Son üyeysen klan ve ortak kaynakları silinir."), [] {});
        resim("klan_onayi");
        // Closes the question, which would otherwise still lie over the screens of the next
        // language.
        motor::press_button(motor::find_control(sahne_->find_child("ONAY_SORUSU", false), "ONAY_PENCERESI"), "CANCEL");
    }
    // The language is shared by the whole program, so it is set back for the tests that run
    // afterwards and compare Turkish texts.
    oyun::Dil::dil_sec("Türkçe");
}

} // namespace
} // namespace cevrimici_test

// The shell's state application and commands: the view-routing table, the profile table with its number
// conversion and field groups, the command gates, every failure row, the connection-error dialog and its
// retry, the deferred forwarders and the background poll.
#include "cevrimici_ortami.hpp"

#include "ag/istek_kurallari.hpp"
#include "motor/console.hpp"
#include "motor/files.hpp"
#include "motor/ini.hpp"

namespace cevrimici_test {
namespace {

// Drives the shell as a signed-in guest against the test server and checks how it applies held
// state and sends commands. Tests either edit baglanti()->durum and call an apply or open method,
// or send a command and compare the server's character, the client's fields and the screens noted
// in acilanlar. Server trouble is arranged beforehand, by queueing a reply with sirala or
// registering an action with eylem_ekle. Tasks and deferred calls move on only while the tree is
// pumped, so a request count is meaningful only after the pump has run.
class Komut : public CevrimiciTesti
{
protected:
    void SetUp() override
    {
        CevrimiciTesti::SetUp();
        baslat();
        bagli_misafir();
        // Starting and signing in may open screens of their own. Clearing the list last lets a
        // test read son() or an empty list as the result of its own calls.
        sahne_->acilanlar.clear();
    }
    // The held state with its view replaced, as a reply would bring it.
    void gorunum_ver(const std::string& gorunum, Array argumanlar = {})
    {
        // Both keys are replaced together, so arguments of an earlier view cannot leak into the
        // next one. With no arguments given, view_args becomes an empty array rather than staying
        // as it was.
        baglanti()->durum.set("view", gorunum);
        baglanti()->durum.set("view_args", argumanlar);
    }
    // Runs one command to its end and returns whether it was accepted. bitir pumps the tree until
    // the task has a result, so tests that need two commands in flight must call _komut
    // themselves.
    bool komut(const std::string& eylem, Array argumanlar = {})
    {
        motor::Task<bool> t = sahne_->_komut(eylem, argumanlar);
        return ag_test::bitir(agac_, t);
    }
    // Gives an empty string when no notice window exists, which is how the tests assert that no
    // notice was shown.
    std::string bildirim()
    {
        auto* p = pencere("SUNUCU_BILDIRIMI");
        return p ? p->text() : std::string();
    }
    std::string komut_yolu() const { return "/v2/worlds/dunya-1/game/command"; }
};

// The view name picks the opener and the arguments refine it. A name without an opener of its own,
// such as castle_assignment or the empty name, ends at the main menu instead of leaving the player
// without a screen.
TEST_F(Komut, TheViewRoutingTable)
{
    struct Satir
    {
        const char* gorunum;
        Array argumanlar;
        const char* acilan;
    };
    // Chat without arguments falls back to the genel channel, while sweep without arguments has
    // nothing to show and goes to main. With three arguments sweep is noted with slashes between
    // them, so the empty middle one leaves two slashes in a row: "sweep:hikaye//2 tekrar".
    const std::vector<Satir> tablo = {
        {"battle", {}, "battle"},
        {"lobby", {}, "lobby"},
        {"duel_wait", {}, "duel_wait"},
        {"army", {}, "army"},
        {"technology", {}, "technology"},
        {"clan", {}, "clan"},
        {"clan_technology", {}, "clan_technology"},
        {"daily", {}, "daily"},
        {"commander", {}, "commander"},
        {"profile", {}, "profile"},
        {"chat", {}, "chat:genel"},
        {"chat", {"klan"}, "chat:klan"},
        {"sweep", {}, "main"},
        {"sweep", {"hikaye", "", "2 tekrar"}, "sweep:hikaye//2 tekrar"},
        {"castle_assignment", {}, "main"},
        {"", {}, "main"},
    };
    for (const Satir& s : tablo) {
        SCOPED_TRACE(std::string(s.gorunum) + " " + std::to_string(s.argumanlar.size()));
        // The check below reads the first entry, which would otherwise be the one noted for the
        // first row.
        sahne_->acilanlar.clear();
        gorunum_ver(s.gorunum, s.argumanlar);
        motor::Task<void> t = sahne_->_gorunumu_ac();
        // Opening a view is a task that may need several frames, so the tree is pumped until it is
        // done before the list is read.
        ASSERT_TRUE(bekle([&] { return t.done(); }));
        ASSERT_FALSE(sahne_->acilanlar.empty());
        EXPECT_EQ(sahne_->acilanlar.front(), s.acilan);
    }
}

// Numbers arrive as floating point, so the profile step turns whole ones into integers at any
// depth: 3.0 becomes 3 and the 7.0 inside ork_milisi becomes 7, while 2.5 stays a float. Names
// from outside the profile table are put into the same dictionary to show that they are passed
// over.
TEST_F(Komut, TheProfileTableWritesWholeNumbersAndOnlyItsOwnFields)
{
    motor::ConsoleCapture konsol;
    Dictionary profil{
        {"en_yuksek_acik_bolum", 3.0},
        {"kizilkan_ilk_zaferler", Array{1.0, 2.5}},
        {"bekleyen_kale_savasi", Dictionary{{"kale_id", "k03"}, {"mac_indexi", 2.0}}},
        {"asker_gelisimleri", Dictionary{{"ork_milisi", Dictionary{{"parca", 7.0}, {"yildiz", 2.0}}}}},
        {"oyuncu_teknoloji_puani", 12345.0},
        {"temel_egitim_goruldu", true},
        // Keys outside the table, and names of the local and battle groups, change nothing.
        {"yerel_oyuncu_kayit_yolu", "/tmp/baska.json"},
        {"kale_duello_modu", true},
        {"mevcut_enerji", 99.0},
        {"oturum_acik", false},
    };
    baglanti()->durum.set("profile", profil);
    // The path is remembered before the profile is applied, because the check is that it did not
    // change, not that it has a certain value.
    const std::string yol = sahne_->yerel_oyuncu_kayit_yolu;
    sahne_->_profil_uygula();

    EXPECT_EQ(sahne_->en_yuksek_acik_bolum, 3);
    ASSERT_EQ(sahne_->kizilkan_ilk_zaferler.size(), 2u);
    EXPECT_TRUE(sahne_->kizilkan_ilk_zaferler[0].is_int());
    EXPECT_EQ(sahne_->kizilkan_ilk_zaferler[0].as_int(), 1);
    EXPECT_TRUE(sahne_->kizilkan_ilk_zaferler[1].is_float());
    // The profile key is bekleyen_kale_savasi but the field has another name, so the table maps
    // keys to fields and a rename on either side needs its row changed.
    EXPECT_EQ(sahne_->bekleyen_harita_kale_savasi.get_string("kale_id"), "k03");
    EXPECT_TRUE(sahne_->bekleyen_harita_kale_savasi.get("mac_indexi").is_int());
    EXPECT_TRUE(sahne_->asker_gelisimleri.get_dictionary("ork_milisi").get("parca").is_int());
    EXPECT_EQ(sahne_->oyuncu_teknoloji_puani, 12345);
    EXPECT_TRUE(sahne_->temel_egitim_goruldu);
    EXPECT_EQ(sahne_->yerel_oyuncu_kayit_yolu, yol);
    EXPECT_FALSE(sahne_->kale_duello_modu);
    // The profile said 99.0 for this battle field. The value stays 10 here, and the same name is
    // accepted further down when it is written with the battle group.
    EXPECT_EQ(sahne_->mevcut_enerji, 10);
    EXPECT_TRUE(sahne_->oturum_acik);

    // The shell's own fields are local: no outside data writes them by name, in either group.
    for (const char* ad : {"oturum_acik", "komut_isleniyor", "dunya", "google_akis_no"}) {
        // Being local wins over the group: these names are refused for both groups, so neither a
        // profile nor a battle reply can sign the player out or clear the command gate.
        EXPECT_TRUE(sahne_->_yerel_alan_mi(ad)) << ad;
        EXPECT_FALSE(sahne_->_alan_yaz(ad, true, oyun::AlanGrubu::Savas)) << ad;
        EXPECT_FALSE(sahne_->_alan_yaz(ad, true, oyun::AlanGrubu::Profil)) << ad;
    }
    EXPECT_TRUE(sahne_->_alan_yaz("mevcut_enerji", 4.0, oyun::AlanGrubu::Savas));
    EXPECT_EQ(sahne_->mevcut_enerji, 4);
    // A refused name is reported on the console rather than dropped silently, which the capture
    // opened at the top of the test has recorded.
    EXPECT_TRUE(konsol.contains("oturum_acik"));
}

TEST_F(Komut, TheLanguageIsSwitchedAndStoredOnlyWhenItDiffers)
{
    const std::string yol = motor::user_path(oyun::OyunSunucusu::AYAR);
    // The file's bytes are kept so that the first profile step, which brings no new language, can
    // be shown to leave the settings file as it was.
    const auto once = motor::fs::read_file(yol);
    ASSERT_TRUE(once);
    sahne_->_profil_uygula();
    EXPECT_EQ(*motor::fs::read_file(yol), *once);

    // The new language reaches the held state only because get_dictionary hands back a dictionary
    // that shares its storage. With a copy, the next profile step would see no change.
    baglanti()->durum.get_dictionary("profile").set("profil_secili_dil", "English");
    sahne_->_profil_uygula();
    EXPECT_EQ(oyun::Dil::etkin_dil_adi(), "English");
    EXPECT_EQ(baglanti()->ayarlar.belge.get_string("ui", "language"), "English");
    // The file is parsed again from disk, since the document in memory would look right even if
    // nothing had been stored.
    motor::IniFile dosya;
    ASSERT_TRUE(dosya.parse(*motor::fs::read_file(yol)));
    EXPECT_EQ(dosya.get_string("ui", "language"), "English");
    // The chosen language is shared by the whole process, and the other tests compare Turkish
    // texts, so it is set back before the test ends.
    oyun::Dil::dil_sec("Türkçe");
}

TEST_F(Komut, ACommandIsRefusedWhileAnotherIsInFlight)
{
    // Neither task is pumped between the two calls. The first stops at a wait with its gate
    // closed, so the second must already be done with false when its call returns, without a
    // request of its own.
    motor::Task<bool> ilk = sahne_->_komut("technology", Array{"can"});
    motor::Task<bool> ikinci = sahne_->_komut("technology", Array{"hasar"});
    ASSERT_TRUE(ikinci.done());
    EXPECT_FALSE(ikinci.result());
    EXPECT_TRUE(ag_test::bitir(agac_, ilk));
    EXPECT_EQ(istek("POST", komut_yolu()), 1u);
    // The server's profile tells which command arrived: can was bought once and hasar was not, so
    // the refused command was not kept for later either.
    EXPECT_EQ(karakter().profil["oyuncu_teknolojileri"]["can"], 1.0);
    EXPECT_EQ(karakter().profil["oyuncu_teknolojileri"]["hasar"], 0.0);
    // The accepted state is applied, then its view opened.
    EXPECT_EQ(sahne_->oyuncu_teknoloji_puani, 1500);
    EXPECT_EQ(sahne_->son(), "technology");
    // The gate must open again once a command ends, or no further command could be sent from this
    // scene.
    EXPECT_FALSE(sahne_->komut_isleniyor);
    EXPECT_EQ(bildirim(), "");
}

TEST_F(Komut, TheChatRulesAreCheckedBeforeAChatCommand)
{
    // The held state says that the rules are required but not accepted, which makes the client ask
    // the social address again before a chat command may leave.
    baglanti()->durum.set("social_safety", Dictionary{{"required", true}, {"accepted", false}});
    // The registered action accepts without changing anything, so the last command's success
    // depends only on the gate in front of it.
    oyun_->eylem_ekle("chat",
                      [](deneme_sunucusu::Karakter&, const json&) { return deneme_sunucusu::EylemSonucu{}; });
    const std::string sosyal = "/v2/worlds/dunya-1/social";

    // Still not accepted: the overlay opens and nothing is sent.
    sunucu_.sirala("GET", sosyal, Cevap::basarili({{"required", true}, {"accepted", false}}));
    EXPECT_FALSE(komut("chat", Array{"genel", "selam", ""}));
    EXPECT_EQ(sahne_->son(), "chat_safety");
    EXPECT_NE(sahne_->find_child("SOHBET_GUVENLIGI", false), nullptr);
    EXPECT_EQ(istek("POST", komut_yolu()), 0u);
    // The opener makes one overlay only.
    sahne_->_sohbet_guvenligini_ac();
    EXPECT_EQ(std::count(sahne_->acilanlar.begin(), sahne_->acilanlar.end(), "chat_safety"), 1);

    // The check fails: a notice, nothing sent.
    sunucu_.sirala("GET", sosyal, Cevap::hata(503, "unavailable"));
    EXPECT_FALSE(komut("chat", Array{"genel", "selam", ""}));
    EXPECT_EQ(bildirim(), "Sohbet kuralları doğrulanamadı. Bağlantını kontrol edip tekrar dene.");
    EXPECT_EQ(istek("POST", komut_yolu()), 0u);

    // Accepted meanwhile: the rules are kept and the command goes.
    sunucu_.sirala("GET", sosyal, Cevap::basarili({{"required", true}, {"accepted", true}}));
    EXPECT_TRUE(komut("chat", Array{"genel", "selam", ""}));
    EXPECT_EQ(istek("POST", komut_yolu()), 1u);
    // Three commands made three checks. The direct call of the opener asked the server nothing.
    EXPECT_EQ(istek("GET", sosyal), 3u);
}

// A row is chosen by action and error code together. A clan action with an unknown code still gets
// the general clan text, and clan_required is caught even for technology, but lobby_invite with
// not_enough_points matches no row and falls through to the connection-error dialog.
TEST_F(Komut, FailuresAreHandledByTheFirstMatchingRow)
{
    struct Satir
    {
        const char* eylem;
        const char* kod;
        const char* bildirim; // "" when the connection-error dialog is expected
        bool klan_sayfasi;
    };
    const std::vector<Satir> tablo = {
        {"lobby_invite", "player_offline",
         "Oyuncu çevrimdışı oldu veya artık katılmaya uygun değil. Liste yenilendi.", false},
        {"lobby_join", "invalid_lobby_invitation",
         "Oyuncu çevrimdışı oldu veya artık katılmaya uygun değil. Liste yenilendi.", false},
        {"duel_accept", "duel_invitation_expired", "Davetin süresi doldu veya davet artık geçerli değil.",
         false},
        {"duel_invite", "player_blocked", "Bu oyuncu şu anda düelloya katılamıyor.", false},
        {"clan_apply", "clan_full", "Klanın üye kapasitesi dolu.", true},
        {"clan_kick", "strange_code", "Klan işlemi tamamlanamadı. Listeyi yenileyip tekrar dene.", true},
        {"technology", "clan_required", "Önce bir klana katılmalısın.", true},
        {"lobby_invite", "not_enough_points", "", false},
        {"technology", "not_enough_points", "", false},
    };
    for (const Satir& s : tablo) {
        SCOPED_TRACE(std::string(s.eylem) + " " + s.kod);
        // Both windows of the row before are removed first, since a leftover one would let this
        // row pass on an old text or fail the check that there is none.
        if (motor::Node* n = sahne_->find_child("SUNUCU_BILDIRIMI", false))
            n->free();
        if (motor::Node* n = sahne_->find_child("SUNUCU_HATA_PENCERESI", false))
            n->free();
        sahne_->acilanlar.clear();
        // The code is copied into a string that the handler captures by value, so the handler does
        // not depend on the loop's variables when the server calls it.
        const std::string kod = s.kod;
        // Registering an action again replaces its handler. That matters for lobby_invite and
        // technology, which occur in two rows with different codes.
        oyun_->eylem_ekle(s.eylem, [kod](deneme_sunucusu::Karakter&, const json&) {
            return deneme_sunucusu::EylemSonucu{deneme_sunucusu::Ret{400, kod}};
        });
        // Taken before the command, so that the one reload made by the failure itself can be told
        // from loads of earlier rows.
        const std::size_t yuklemeler = istek("GET", "/v2/worlds/dunya-1/game");
        EXPECT_FALSE(komut(s.eylem, Array{"x"}));
        EXPECT_FALSE(sahne_->komut_isleniyor);
        if (*s.bildirim) {
            EXPECT_EQ(bildirim(), s.bildirim);
            // The lists behind the notice are fresh.
            EXPECT_EQ(istek("GET", "/v2/worlds/dunya-1/game"), yuklemeler + 1);
            EXPECT_EQ(pencere("SUNUCU_HATA_PENCERESI"), nullptr);
            if (s.klan_sayfasi) {
                EXPECT_EQ(sahne_->son(), "clan");
            }
        } else {
            EXPECT_EQ(bildirim(), "");
            auto* p = pencere("SUNUCU_HATA_PENCERESI");
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->title(), "Sunucu bağlantısı");
            // An error without a text of its own is shown with its raw code in brackets, so this
            // text follows from the code that the handler returned.
            EXPECT_EQ(p->text(), "İşlem tamamlanamadı (not_enough_points). Kayıtlı son durum korunuyor.");
            EXPECT_EQ(p->ok_text(), "Tamam");
        }
    }
}

// An empty error counts as connection_not_ready, and spaces around a code are trimmed before it is
// looked up, as the padded stale_game_revision row shows.
TEST_F(Komut, TheConnectionErrorDialogTexts)
{
    struct Satir
    {
        const char* kod;
        const char* metin;
    };
    const std::vector<Satir> tablo = {
        {"", "İşlem tamamlanamadı (connection_not_ready). Kayıtlı son durum korunuyor."},
        {"  stale_game_revision ", "Oyunun durumu başka bir işlemle değişmiş. Son kayıt yenilendi; yapmak "
                                   "istediğin işlemi yeniden seç."},
        {"account_context_changed",
         "Hesap veya dünya değiştiği için önceki bağlantı kullanılmadı. Seçtiğin hesap "
         "ve dünyayla yeniden bağlan."},
        {"pending_other_account",
         "Bekleyen işlem farklı bir Google hesabına ait. Bu hesaba aktarılmadı; kayıtlı işlem korunuyor."},
    };
    for (const Satir& s : tablo) {
        baglanti()->hata = s.kod;
        sahne_->_baglanti_hatasi();
        // A frame runs before counting, so that a replaced dialog whose removal waits for the tree
        // is not counted with the new one.
        agac_.process_frame(0.0);
        // One dialog at a time.
        int sayi = 0;
        // The count goes over the children by name because a lookup would stop at the first dialog
        // and could not reveal a second.
        for (int i = 0; i < sahne_->child_count(); ++i)
            sayi += sahne_->child(i)->name() == "SUNUCU_HATA_PENCERESI";
        EXPECT_EQ(sayi, 1);
        EXPECT_EQ(pencere("SUNUCU_HATA_PENCERESI")->text(), s.metin);
    }
}

TEST_F(Komut, AStaleRevisionReloadsAndShowsItsText)
{
    // The server's revision moves ahead by 5 behind the client's back, so the next command carries
    // an old revision and is refused.
    oyun_->karakteri_degistir(hesap_kimligi(), "dunya-1",
                              [](deneme_sunucusu::Karakter& k) { k.revizyon += 5; });
    EXPECT_FALSE(komut("technology", Array{"can"}));
    EXPECT_EQ(pencere("SUNUCU_HATA_PENCERESI")->text(), "Oyunun durumu başka bir işlemle değişmiş. Son kayıt "
                                                        "yenilendi; yapmak istediğin işlemi yeniden seç.");
    EXPECT_EQ(baglanti()->durum.get_int("revision"), karakter().revizyon);
    // 409 is definitive: nothing is left pending, so the dialog only closes.
    EXPECT_TRUE(baglanti()->bekleyen.empty());
    EXPECT_EQ(pencere("SUNUCU_HATA_PENCERESI")->ok_text(), "Tamam");
    // The reload has already brought the current revision, so the same command goes through
    // without any step in between.
    EXPECT_TRUE(komut("technology", Array{"can"}));
}

TEST_F(Komut, ALostReplyOffersTheSameCommandAgainAndTheRetryDeliversItOnce)
{
    // A gateway error with a body that is no JSON does not tell whether the command was carried
    // out. The client therefore keeps it pending instead of treating it as refused.
    sunucu_.sirala("POST", komut_yolu(), Cevap::ham(502, "ağ geçidi"));
    EXPECT_FALSE(komut("technology", Array{"can"}));
    auto* p = pencere("SUNUCU_HATA_PENCERESI");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->ok_text(), "AYNI İŞLEMİ TEKRAR DENE");
    ASSERT_FALSE(baglanti()->bekleyen.empty());
    // The id must be read now, because the pending record is emptied once the retry succeeds.
    // Finding the same id in both requests shows that the retry resends the command rather than
    // making a new one.
    const std::string istek_no = baglanti()->bekleyen.get_string("request_id");
    ASSERT_TRUE(motor::press_button(p, "OK"));
    sakinles();
    EXPECT_TRUE(baglanti()->bekleyen.empty());
    EXPECT_EQ(karakter().profil["oyuncu_teknolojileri"]["can"], 1.0);
    EXPECT_EQ(sahne_->son(), "technology");
    int ayni = 0;
    for (const auto& i : sunucu_.gunluk())
        ayni += i.yol == komut_yolu() && i.json().value("request_id", "") == istek_no;
    EXPECT_EQ(ayni, 2); // sent twice, applied once
    // A new character starts at revision 1, so 2 means that exactly one of the two deliveries
    // changed it.
    EXPECT_EQ(karakter().revizyon, 2);
}

TEST_F(Komut, APendingCommandOfTheOtherWorldIsDeliveredThere)
{
    // A command made in dunya-2 is still pending while dunya-1 is played.
    baglanti()->bekleyen = Dictionary{{"world", "dunya-2"},     {"account", baglanti()->kapsam_anahtari()},
                                      {"request_id", "r-2"},    {"revision", 1},
                                      {"action", "technology"}, {"args", Array{"zirh"}}};
    // The new command is held back while the older one waits, and the dialog offers the way to the
    // older one instead.
    EXPECT_FALSE(komut("technology", Array{"can"}));
    auto* p = pencere("SUNUCU_HATA_PENCERESI");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->text(), "Başka bir dünyada tamamlanmayı bekleyen işlemin var. Önce o dünyaya dönüp işlemi "
                         "tamamlayacağız. Kayıtlı durumun korunuyor.");
    EXPECT_EQ(p->ok_text(), "BEKLEYEN DÜNYAYA DÖN");
    // The other world has a character of its own.
    {
        motor::Task<motor::Dictionary> t = baglanti()->istemci->karakter_olustur("dunya-2", "ork");
        ASSERT_TRUE(oyun::basarili_mi(ag_test::bitir(agac_, t)));
    }
    ASSERT_TRUE(motor::press_button(p, "OK"));
    sakinles();
    // The switch has to reach the scene, the connection and the stored settings alike, or a later
    // start would return to the wrong world.
    EXPECT_EQ(sahne_->dunya, "dunya-2");
    EXPECT_EQ(baglanti()->dunya(), "dunya-2");
    EXPECT_EQ(baglanti()->ayarlar.belge.get_string("cloud", "world"), "dunya-2");
    EXPECT_EQ(karakter("dunya-2").profil["oyuncu_teknolojileri"]["zirh"], 1.0);
    EXPECT_TRUE(baglanti()->bekleyen.empty());
    EXPECT_TRUE(baglanti()->bagli);
}

TEST_F(Komut, DeferredForwardersReturnAtOnceAndTheViewBringsTheResult)
{
    const Dictionary sonuc = sahne_->_hizli_tamamla("hikaye", "", 2);
    EXPECT_EQ(sonuc.get_string("yazi"), "Sunucuda işleniyor…");
    EXPECT_EQ(sonuc.get_int("adet"), 0);
    EXPECT_EQ(sonuc.get_int("miktar"), 0);
    // Nothing goes before the next idle moment.
    EXPECT_EQ(istek("POST", komut_yolu()), 0u);
    sakinles();
    EXPECT_EQ(istek("POST", komut_yolu()), 1u);

    // False is the immediate answer and not a refusal: the command has yet to be sent, and the 5
    // pieces appear on the server and in the client after the pump.
    EXPECT_FALSE(sahne_->_ortak_parcayi_askere_miktarli_aktar("ork_milisi", 5));
    sakinles();
    EXPECT_EQ(karakter().profil["asker_gelisimleri"]["ork_milisi"]["parca"], 5.0);
    EXPECT_EQ(sahne_->asker_gelisimleri.get_dictionary("ork_milisi").get_int("parca"), 5);
    EXPECT_EQ(sahne_->son(), "army");

    // Two in one moment: the second meets the first in flight and is refused, as a second screen command is.
    EXPECT_FALSE(sahne_->_ortak_parcayi_askere_aktar("ork_milisi", true));
    EXPECT_FALSE(sahne_->_asker_yildizini_yukselt("ork_milisi"));
    sakinles();
    // One command each from the first two steps and one from this pair make three. The value of 40
    // below shows that the transfer went out and the star upgrade was the one refused.
    EXPECT_EQ(istek("POST", komut_yolu()), 3u);
    EXPECT_EQ(karakter().profil["asker_gelisimleri"]["ork_milisi"]["parca"], 40.0);
}

TEST_F(Komut, ThePollRebuildsTheMainMenuWhenTheProfileChangedAndStopsAfterAFailure)
{
    sahne_->_bolum_secim_ekrani_olustur();
    sakinles();
    sahne_->acilanlar.clear();
    // The timer is reset so that the seconds counted below start here and not at some point during
    // the sign-in.
    sahne_->sunucu_yenileme = 0.0;
    const std::size_t once = istek("GET", "/v2/worlds/dunya-1/game");
    // Under two seconds: no poll.
    for (int i = 0; i < 60; ++i)
        agac_.process_frame(1.0 / 60.0);
    EXPECT_EQ(istek("GET", "/v2/worlds/dunya-1/game"), once);

    // The same state: the menu stays.
    agac_.process_frame(1.5);
    sakinles();
    EXPECT_EQ(istek("GET", "/v2/worlds/dunya-1/game"), once + 1);
    EXPECT_TRUE(sahne_->acilanlar.empty());

    // A changed profile rebuilds it.
    oyun_->karakteri_degistir(hesap_kimligi(), "dunya-1",
                              [](deneme_sunucusu::Karakter& k) { k.profil["ortak_asker_parcasi"] = 77.0; });
    agac_.process_frame(2.0);
    sakinles();
    EXPECT_EQ(sahne_->ortak_asker_parcasi, 77);
    EXPECT_EQ(sahne_->acilanlar, std::vector<std::string>{"main"});

    // A failed poll changes nothing on screen and ends the connected state; commands then fail.
    sunucu_.sirala("GET", "/v2/worlds/dunya-1/game", Cevap::ham(502, "x"));
    agac_.process_frame(2.0);
    sakinles();
    EXPECT_FALSE(baglanti()->bagli);
    EXPECT_EQ(katman_adi(), "ANA_SECIM_KATMANI");
    const std::size_t sonra = istek("GET", "/v2/worlds/dunya-1/game");
    agac_.process_frame(2.0);
    sakinles();
    EXPECT_EQ(istek("GET", "/v2/worlds/dunya-1/game"), sonra);
    EXPECT_FALSE(komut("technology", Array{"can"}));
    EXPECT_EQ(pencere("SUNUCU_HATA_PENCERESI")->text(),
              "İşlem tamamlanamadı (not_connected). Kayıtlı son durum korunuyor.");

    // No poll during a solo server battle.
    {
        // The connection was lost above, and that alone would stop polling. Loading again restores
        // it, so the silence that follows can come only from the active battle.
        motor::Task<bool> t = baglanti()->yukle();
        ASSERT_TRUE(ag_test::bitir(agac_, t));
    }
    sahne_->sunucu_savas_aktif = true;
    const std::size_t savas = istek("GET", "/v2/worlds/dunya-1/game");
    agac_.process_frame(2.0);
    sakinles();
    EXPECT_EQ(istek("GET", "/v2/worlds/dunya-1/game"), savas);
}

TEST_F(Komut, LeavingAFinishedBattleSendsLeaveAndFollowsTheBattlesKind)
{
    ASSERT_TRUE(komut("story", Array{1}));
    EXPECT_EQ(sahne_->son(), "battle");
    // The flag is set in the held battle, where the continue handler looks for the battle's kind.
    // It decides which screen follows the main menu.
    baglanti()->durum.get_dictionary("battle").get_dictionary("properties").set("harita_bossu_aktif", true);
    sahne_->_savas_raporu_devam_pressed();
    sakinles();
    EXPECT_TRUE(karakter().savas.empty());
    ASSERT_GE(sahne_->acilanlar.size(), 2u);
    // The main menu opens first and the boss map on top of it, so the last two entries are checked
    // in that order.
    EXPECT_EQ(sahne_->acilanlar[sahne_->acilanlar.size() - 2], "main");
    EXPECT_EQ(sahne_->son(), "map_bosses");
}

} // namespace
} // namespace cevrimici_test

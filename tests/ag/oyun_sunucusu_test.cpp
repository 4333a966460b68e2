// The server connection against the stand-in: loads, revisioned commands, the pending-command file through
// restarts, the world and account scope, and presence.
#include "ag_ortami.hpp"

#include "ag/DunyaGorunumuAlicisi.hpp"
#include "ag/KimlikDosyasi.hpp"
#include "ag/OyunSunucusu.hpp"
#include "ag/SunucuIstemcisi.hpp"
#include "ag/istek_kurallari.hpp"
#include "motor/crypto.hpp"
#include "motor/files.hpp"
#include "motor/json.hpp"

#include <regex>

namespace {

using namespace ag_test;
using motor::Array;
using motor::Dictionary;
using nlohmann::json;

const std::string OYUN = "/v2/worlds/dunya-1/game";
const std::string KOMUT = "/v2/worlds/dunya-1/game/command";
// Used as the guest's device secret in the identity file; kapsam() hashes the same value, so the
// expected account scope follows from it.
const std::string SIR(64, 'c');

// Both a tree node and a receiver of world views. It keeps the views in arrival order, so back()
// is the newest one, and an empty Dictionary is recorded too, which is how a reset becomes
// visible.
class DunyaKaydi : public motor::Node, public oyun::DunyaGorunumuAlicisi
{
public:
    DunyaKaydi() : motor::Node("DenemeDunyasi") {}
    void uygula(const Dictionary& gorunum) override { alinanlar.push_back(gorunum); }
    std::vector<Dictionary> alinanlar;
};

// Builds a state reply. The world view carries the revision as well, so durum(4) yields the view
// {"r": 4} and a test can tell which reply a view came from. The extra fields are merged last and
// would override the standard ones on a clash.
json durum(int revizyon, const std::string& aktor = "k1", json ek = json::object())
{
    json d{{"revision", revizyon}, {"actor_id", aktor}, {"view", "main"}, {"world_view", {{"r", revizyon}}}};
    d.update(ek);
    return d;
}

class Baglanti : public AgOrtami
{
protected:
    void SetUp() override
    {
        AgOrtami::SetUp();
        // The tree owns the node and dunya_ only points at it. It is added before any connection
        // is opened, so it is there when the first view is handed on.
        dunya_ = static_cast<DunyaKaydi*>(agac_.add_root_child(std::make_unique<DunyaKaydi>()));
        // Every test starts as a registered guest. Since this is only a file, a test can replace
        // it later to change the account under a live connection.
        kimlik_koy(Dictionary{{"device_secret", SIR}, {"guest_registered", true}});
    }

    void kimlik_koy(const Dictionary& d)
    {
        ASSERT_TRUE(oyun::kimlik_yaz(veri_yolu(oyun::OyunSunucusu::KIMLIK), d));
    }

    // A fresh connection, as at program start, talking to the stand-in.
    oyun::OyunSunucusu* ac()
    {
        // The earlier connection is freed first, so a second ac() acts as a restart: a pending
        // command reaches the new node through the file, not through memory.
        if (motor::Node* eski = agac_.root()->find_child(oyun::OyunSunucusu::AD, false))
            eski->free();
        auto* s =
            static_cast<oyun::OyunSunucusu*>(agac_.add_root_child(std::make_unique<oyun::OyunSunucusu>()));
        s->istemci->adres = sunucu_.adres();
        // Short enough that a reply delayed by 1200 ms counts as timed out, while the delays of
        // 100 and 150 ms still arrive in time.
        s->istemci->zaman_asimi_sn = 0.4;
        return s;
    }
    // Waits for the load to finish. Tests that need something to happen while a request is under
    // way call s->yukle() or s->komut() directly and pass the task to bitir later.
    bool yukle(oyun::OyunSunucusu* s)
    {
        motor::Task<bool> t = s->yukle();
        return bitir(agac_, t);
    }
    bool komut(oyun::OyunSunucusu* s, const std::string& eylem, Array argumanlar = {})
    {
        motor::Task<bool> t = s->komut(eylem, argumanlar);
        return bitir(agac_, t);
    }
    // Leaves a connected node whose state has the given revision, which is the revision the next
    // command will carry. It uses EXPECT because the fatal ASSERT macros need a function that
    // returns void.
    oyun::OyunSunucusu* bagli_ac(int revizyon = 1)
    {
        oyun::OyunSunucusu* s = ac();
        sunucu_.sirala("GET", OYUN, Cevap::basarili(durum(revizyon)));
        EXPECT_TRUE(yukle(s));
        EXPECT_TRUE(s->bagli);
        sunucu_.gunlugu_temizle();
        return s;
    }
    // "YOK" means that there is no file, which keeps that case apart from "{}", the content of a
    // cleared one.
    std::string bekleyen_dosyasi()
    {
        return motor::fs::read_file(veri_yolu(oyun::OyunSunucusu::BEKLEYEN)).value_or("YOK");
    }
    // A failed ASSERT returns only from this helper; the calling test goes on running, although it
    // is marked as failed.
    void bekleyen_koy(const std::string& metin)
    {
        ASSERT_TRUE(motor::fs::write_atomic(veri_yolu(oyun::OyunSunucusu::BEKLEYEN), metin));
    }
    // Picks the logged requests with exactly this path, whatever their method, in the order they
    // were logged.
    std::vector<Istek> istekler(const std::string& yol)
    {
        std::vector<Istek> sonuc;
        for (const Istek& i : sunucu_.gunluk())
            if (i.yol == yol)
                sonuc.push_back(i);
        return sonuc;
    }
    // The expected scope of a guest: a hash over the account kind and the secret. A signed-in
    // account is hashed from its provider and account id instead, as in "google:h2".
    std::string kapsam() const { return motor::crypto::sha256_hex("guest:" + SIR); }

    DunyaKaydi* dunya_ = nullptr;
};

TEST_F(Baglanti, StartUpTakesTheWorldAndInviteCodeFromTheSettingsAndTheIdentityPath)
{
    // Saved before ac(), because the connection reads the world and the code from the settings as
    // it starts.
    oyun::SunucuAyarlari a;
    a.yukle(veri_yolu(oyun::OyunSunucusu::AYAR), 0);
    ASSERT_TRUE(a.belge.set_value("cloud", "world", std::string("dunya-2")));
    ASSERT_TRUE(a.belge.set_value("cloud", "access", std::string("DAVET-9")));
    ASSERT_TRUE(a.kaydet());

    oyun::OyunSunucusu* s = ac();
    EXPECT_EQ(s->dunya(), "dunya-2");
    EXPECT_EQ(s->istemci->test_erisim_anahtari, "DAVET-9");
    EXPECT_EQ(s->istemci->kimlik_yolu, veri_yolu("phone_cloud_identity.json"));
    EXPECT_EQ(s->oyun_yolu(), "/v2/worlds/dunya-2/game");
    EXPECT_NE(s->find_child("SurumDenetimi", false), nullptr);
    // The invite code is a credential: it is in the store, never in the settings file.
    const std::string dosya = motor::fs::read_file(veri_yolu("sunucu_ayarlar.cfg")).value_or("");
    EXPECT_NE(dosya.find("dunya-2"), std::string::npos);
    EXPECT_EQ(dosya.find("DAVET-9"), std::string::npos);
    // The store item is named after the settings file with ".access" appended.
    EXPECT_EQ(depo_.load(veri_yolu("sunucu_ayarlar.cfg.access")).data, "DAVET-9");
}

TEST_F(Baglanti, ALoadConnectsHandsTheWorldViewOnAndAFailedOneDisconnects)
{
    oyun::OyunSunucusu* s = ac();
    // The scope comes from the identity file, so it is known before the first load.
    EXPECT_EQ(s->kapsam_anahtari(), kapsam());
    sunucu_.sirala("GET", OYUN, Cevap::basarili(durum(4)));
    EXPECT_TRUE(yukle(s));
    EXPECT_TRUE(s->bagli);
    EXPECT_EQ(s->durum.get_int("revision"), 4);
    EXPECT_EQ(s->durum_dunyasi, "dunya-1");
    EXPECT_EQ(s->durum_kimligi, kapsam());
    ASSERT_FALSE(dunya_->alinanlar.empty());
    EXPECT_EQ(dunya_->alinanlar.back(), (Dictionary{{"r", 4}}));

    sunucu_.sirala("GET", OYUN, Cevap::hata(500, "internal"));
    EXPECT_FALSE(yukle(s));
    EXPECT_FALSE(s->bagli);
    EXPECT_EQ(s->hata, "internal");
    EXPECT_EQ(s->durum.get_int("revision"), 4) << "the last accepted state stays";
    // Holding a state is not enough to send a command: revision 4 is still there, but the failed
    // load cleared bagli.
    EXPECT_FALSE(komut(s, "story", Array{1}));
    EXPECT_EQ(s->hata, "not_connected");
}

TEST_F(Baglanti, ACommandIsOnDiskBeforeItIsSentAndClearedByTheAcceptedReply)
{
    oyun::OyunSunucusu* s = bagli_ac(7);
    std::string diskte;
    const std::string yol = veri_yolu(oyun::OyunSunucusu::BEKLEYEN);
    sunucu_.yonlendir([&](deneme_sunucusu::Yonlendirici& y) {
        // The file is read while the request is being answered, which is what proves the order.
        // After komut returns, it would show only the cleared "{}".
        y.ekle("POST", "/v2/worlds/:dunya/game/command", [&, yol](const Istek&) {
            diskte = motor::fs::read_file(yol).value_or("");
            return Cevap::basarili(durum(8));
        });
    });
    ASSERT_TRUE(komut(s, "story", Array{3, "x"}));
    const json govde = istekler(KOMUT).at(0).json();
    const std::string no = govde.value("request_id", "");
    EXPECT_TRUE(std::regex_match(no, std::regex("[0-9a-f]{32}"))) << no;
    // The revision sent is that of the last accepted state, 7; the reply then moves the state to
    // 8.
    EXPECT_EQ(govde, (json{{"request_id", no}, {"revision", 7}, {"action", "story"}, {"args", {3, "x"}}}));
    // The record on disk holds more than the request body: world, account and actor are added, so
    // that a later start can tell whether the command still belongs to the current context.
    EXPECT_EQ(motor::json::parse_object(diskte).value_or(Dictionary()),
              (Dictionary{{"world", "dunya-1"},
                          {"account", kapsam()},
                          {"actor_id", "k1"},
                          {"request_id", no},
                          {"revision", 7},
                          {"action", "story"},
                          {"args", Array{3, "x"}}}));
    EXPECT_EQ(bekleyen_dosyasi(), "{}");
    EXPECT_TRUE(s->bekleyen.empty());
    EXPECT_EQ(s->durum.get_int("revision"), 8);
}

TEST_F(Baglanti, NothingIsSentWhenThePendingFileCannotBeWritten)
{
    oyun::OyunSunucusu* s = bagli_ac();
    // Armed after bagli_ac(), so the write that fails is the one for the pending record. A command
    // that cannot be recorded must not go out, since after a lost reply nothing would be left to
    // retry from.
    motor::fs::testing::fail_writes(1);
    EXPECT_FALSE(komut(s, "story", Array{1}));
    EXPECT_EQ(s->hata, "local_storage_error");
    EXPECT_TRUE(s->bekleyen.empty());
    EXPECT_EQ(sunucu_.istek_sayisi(), 0u);
}

TEST_F(Baglanti, APendingCommandSurvivesARestartAndIsResentWithItsIdAndRevision)
{
    bekleyen_koy(
        "{\"world\":\"dunya-1\",\"account\":\"" + kapsam() +
        "\",\"actor_id\":\"k1\",\"request_id\":\"0123456789abcdef0123456789abcdef\",\"revision\":3.0,"
        "\"action\":\"army_star\",\"args\":[\"okcu_elf\",1.0,[2.0,2.5]]}");
    oyun::OyunSunucusu* s = ac();
    ASSERT_FALSE(s->bekleyen.empty());
    // During a load the pending command goes out first and the state is fetched after it, so the
    // log must show POST and then GET.
    sunucu_.sirala("POST", KOMUT, Cevap::basarili(durum(4)));
    sunucu_.sirala("GET", OYUN, Cevap::basarili(durum(4)));
    EXPECT_TRUE(yukle(s));
    std::vector<Istek> g = sunucu_.gunluk();
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].yol, KOMUT);
    // Whole numbers stored as floating point are sent as integers, so 3.0 becomes 3 and [2.0,2.5]
    // becomes [2,2.5]. The id and the revision stay those of the record, not of a newer state.
    EXPECT_EQ(g[0].govde,
              "{\"request_id\":\"0123456789abcdef0123456789abcdef\",\"revision\":3,\"action\":\"army_star\","
              "\"args\":[\"okcu_elf\",1,[2,2.5]]}");
    EXPECT_EQ(g[1].yol, OYUN);
    EXPECT_EQ(bekleyen_dosyasi(), "{}");
}

TEST_F(Baglanti, OnlyADefinitiveReplyClearsThePendingCommand)
{
    struct Satir
    {
        const char* ad;
        Cevap cevap;
        bool temizlenir;
    };
    Cevap gec = Cevap::basarili(durum(2));
    gec.gecikme = std::chrono::milliseconds(1200);
    // A reply is definitive when it settles the fate of the command. A 400 settles it even without
    // the usual envelope, but a 200 does so only with a readable one. After 401, 403, 500 or a
    // timeout the command may still have to be sent again, so its record stays.
    const std::vector<Satir> satirlar = {
        {"200", Cevap::basarili(durum(2)), true},
        {"400", Cevap::hata(400, "invalid_command"), true},
        {"404", Cevap::hata(404, "character_not_found"), true},
        {"409", Cevap::hata(409, "lobby_full"), true},
        {"400 zarfsız", Cevap::ham(400, "hata", "text/plain"), true},
        {"401", Cevap::hata(401, "unauthorized"), false},
        {"403", Cevap::hata(403, "forbidden"), false},
        {"500", Cevap::hata(500, "internal"), false},
        {"200 zarfsız", Cevap::ham(200, "[]"), false},
        {"zaman aşımı", gec, false},
    };
    for (const Satir& r : satirlar) {
        oyun::OyunSunucusu* s = bagli_ac();
        sunucu_.sirala("POST", KOMUT, r.cevap);
        // The result is ignored on purpose: the table is about the record, in memory and on disk,
        // and about the busy flag being released on every path.
        komut(s, "story", Array{1});
        EXPECT_EQ(s->bekleyen.empty(), r.temizlenir) << r.ad;
        EXPECT_EQ(bekleyen_dosyasi() == "{}", r.temizlenir) << r.ad;
        EXPECT_FALSE(s->mesgul) << r.ad;
        // Rows that keep the command leave it in the file. Without this reset the load in the next
        // row's bagli_ac() would resend it and use up a queued reply.
        bekleyen_koy("{}");
    }
}

TEST_F(Baglanti, ATimedOutCommandIsRetriedUnchangedAndAnotherCommandMustWait)
{
    oyun::OyunSunucusu* s = bagli_ac(5);
    Cevap gec = Cevap::basarili(durum(6));
    gec.gecikme = std::chrono::milliseconds(1200);
    sunucu_.sirala("POST", KOMUT, gec);
    EXPECT_FALSE(komut(s, "technology", Array{"t1"}));
    EXPECT_EQ(s->hata, "connection_failed");

    // As long as the fate of "t1" is unknown, "t2" is refused. The two logged requests counted
    // below are the first attempt and the retry, so this call sent nothing.
    EXPECT_FALSE(komut(s, "technology", Array{"t2"}));
    EXPECT_EQ(s->hata, "pending_command");

    sunucu_.sirala("POST", KOMUT, Cevap::basarili(durum(6)));
    motor::Task<bool> t = s->yeniden_dene();
    EXPECT_TRUE(bitir(agac_, t));
    std::vector<Istek> g = istekler(KOMUT);
    ASSERT_EQ(g.size(), 2u);
    // Both bodies match to the byte, request id included, which lets a server tell a repeated
    // command from a new one.
    EXPECT_EQ(g[0].govde, g[1].govde);
    EXPECT_EQ(g[1].json().value("revision", 0), 5);
    EXPECT_EQ(bekleyen_dosyasi(), "{}");
}

TEST_F(Baglanti, APendingCommandOfAnotherWorldOrAccountBlocksAndStays)
{
    struct Satir
    {
        const char* ad;
        std::string kayit;
        const char* kod;
    };
    const std::string govde = "\"request_id\":\"0123456789abcdef0123456789abcdef\",\"revision\":1,\"action\":"
                              "\"story\",\"args\":[1]";
    for (const Satir& r : {
             Satir{"başka dünya", "{\"world\":\"dunya-2\",\"account\":\"" + kapsam() + "\"," + govde + "}",
                   "pending_other_world"},
             Satir{"başka hesap", "{\"world\":\"dunya-1\",\"account\":\"baska\"," + govde + "}",
                   "pending_other_account"},
         }) {
        bekleyen_koy(r.kayit);
        oyun::OyunSunucusu* s = ac();
        EXPECT_FALSE(yukle(s)) << r.ad;
        EXPECT_EQ(s->hata, r.kod) << r.ad;
        // The load above failed, so without this line the command would stop at not_connected and
        // never reach the scope check.
        s->bagli = true; // as if connected before: the command is refused the same way
        EXPECT_FALSE(komut(s, "story", Array{1})) << r.ad;
        EXPECT_EQ(s->hata, r.kod) << r.ad;
        EXPECT_EQ(sunucu_.istek_sayisi(), 0u) << r.ad;
        // The foreign record must stay exactly as it was, so that its own world or account can
        // still settle it.
        EXPECT_EQ(bekleyen_dosyasi(), r.kayit) << r.ad;
    }
}

TEST_F(Baglanti, APendingCommandOfAnotherCharacterIsRefusedOnceTheStateNamesTheActor)
{
    oyun::OyunSunucusu* s = bagli_ac();
    // Placed in memory after the load, because a record on disk would have been resent by that
    // load before any state named an actor. World and account match here; only "k2" differs from
    // the loaded "k1".
    s->bekleyen =
        Dictionary{{"world", "dunya-1"}, {"account", kapsam()}, {"actor_id", "k2"}, {"request_id", "ab"},
                   {"revision", 1},      {"action", "story"},   {"args", Array{1}}};
    EXPECT_FALSE(komut(s, "story", Array{1}));
    EXPECT_EQ(s->hata, "pending_other_account");
}

TEST_F(Baglanti, ARecordFromBeforeAccountScopesJoinsTheCurrentAccount)
{
    // This record has no account field. It is taken over by the current account instead of being
    // refused as foreign.
    bekleyen_koy(
        "{\"world\":\"dunya-1\",\"request_id\":\"ab\",\"revision\":1,\"action\":\"story\",\"args\":[1]}");
    oyun::OyunSunucusu* s = ac();
    sunucu_.yonlendir([&](deneme_sunucusu::Yonlendirici& y) {
        y.ekle("POST", KOMUT, [&](const Istek&) {
            // Rewritten with the account before it was sent.
            EXPECT_NE(bekleyen_dosyasi().find(kapsam()), std::string::npos);
            return Cevap::basarili(durum(2));
        });
    });
    sunucu_.sirala("GET", OYUN, Cevap::basarili(durum(2)));
    EXPECT_TRUE(yukle(s));
    EXPECT_EQ(istekler(KOMUT).size(), 1u);
}

TEST_F(Baglanti, ALowerRevisionOfTheSameActorIsIgnoredAnotherActorReplacesTheState)
{
    oyun::OyunSunucusu* s = bagli_ac(5);
    // Revision 4 is below the held 5, so the reply is dropped whole, but the load still counts as
    // successful and sets no error.
    sunucu_.sirala("GET", OYUN, Cevap::basarili(durum(4, "k1", {{"eski", true}})));
    EXPECT_TRUE(yukle(s));
    EXPECT_EQ(s->durum.get_int("revision"), 5);
    EXPECT_FALSE(s->durum.has("eski"));
    EXPECT_TRUE(s->hata.empty());

    sunucu_.sirala("GET", OYUN, Cevap::basarili(durum(5, "k1", {{"ayni", true}})));
    EXPECT_TRUE(yukle(s));
    EXPECT_TRUE(s->durum.has("ayni")) << "an equal revision is applied";

    // Revisions are compared only within one actor, so 2 replaces 5 here because the actor changed
    // from "k1" to "k9".
    sunucu_.sirala("GET", OYUN, Cevap::basarili(durum(2, "k9")));
    EXPECT_TRUE(yukle(s));
    EXPECT_EQ(s->durum.get_int("revision"), 2);
    EXPECT_EQ(s->durum.get_string("actor_id"), "k9");
}

TEST_F(Baglanti, AStaleRevisionClearsThePendingCommandReloadsAndKeepsItsCode)
{
    oyun::OyunSunucusu* s = bagli_ac(5);
    sunucu_.sirala("POST", KOMUT, Cevap::hata(409, "stale_game_revision"));
    // The command fetches the state by itself after the stale answer. It still returns false and
    // keeps the stale code, although the reload succeeded, so the caller learns that its command
    // was not carried out.
    sunucu_.sirala("GET", OYUN, Cevap::basarili(durum(9)));
    EXPECT_FALSE(komut(s, "story", Array{1}));
    EXPECT_EQ(s->hata, "stale_game_revision");
    EXPECT_EQ(s->durum.get_int("revision"), 9);
    EXPECT_TRUE(s->bekleyen.empty());
    EXPECT_EQ(istekler(OYUN).size(), 1u);
}

TEST_F(Baglanti, ChangingTheWorldMidFlightDropsTheReply)
{
    oyun::OyunSunucusu* s = bagli_ac(5);
    Cevap gec = Cevap::basarili(durum(6));
    // Long enough for the world to change while the reply is outstanding, and well below the
    // timeout, so the reply does arrive and has to be dropped on purpose.
    gec.gecikme = std::chrono::milliseconds(150);
    sunucu_.sirala("POST", KOMUT, gec);
    motor::Task<bool> t = s->komut("story", Array{1});
    s->dunya_sec("dunya-2");
    EXPECT_FALSE(bitir(agac_, t));
    EXPECT_EQ(s->hata, "account_context_changed");
    EXPECT_FALSE(s->bagli);
    EXPECT_TRUE(s->durum.empty());
    EXPECT_EQ(dunya_->alinanlar.back(), Dictionary()) << "the reset emptied the world node";
    EXPECT_TRUE(s->bekleyen.empty()) << "the reply was definitive";
}

TEST_F(Baglanti, AnotherAccountSeenAtTheNextLoadResetsTheState)
{
    oyun::OyunSunucusu* s = bagli_ac(5);
    kimlik_koy(Dictionary{{"provider", "google"}, {"session_token", "t"}, {"account_id", "h2"}});
    // The load is made to fail so that the empty state can only come from the reset. For an
    // unchanged account a failed load keeps the old state.
    sunucu_.sirala("GET", OYUN, Cevap::hata(500, "internal"));
    EXPECT_FALSE(yukle(s));
    EXPECT_TRUE(s->durum.empty());
    EXPECT_EQ(s->kapsam_anahtari(), motor::crypto::sha256_hex("google:h2"));
}

TEST_F(Baglanti, APendingCommandRejectedDuringALoadLeavesTheLoadedStateButFails)
{
    bekleyen_koy("{\"world\":\"dunya-1\",\"account\":\"" + kapsam() +
                 "\",\"request_id\":\"ab\",\"revision\":1,\"action\":\"story\",\"args\":[1]}");
    oyun::OyunSunucusu* s = ac();
    sunucu_.sirala("POST", KOMUT, Cevap::hata(400, "invalid_command"));
    sunucu_.sirala("GET", OYUN, Cevap::basarili(durum(3)));
    // The load reports the rejected command, not the fetch: the GET succeeded, so the node is
    // connected at revision 3, yet the result is false with the command's code.
    EXPECT_FALSE(yukle(s));
    EXPECT_EQ(s->hata, "invalid_command");
    EXPECT_TRUE(s->bagli);
    EXPECT_EQ(s->durum.get_int("revision"), 3);
    EXPECT_EQ(bekleyen_dosyasi(), "{}");
}

TEST_F(Baglanti, LoadsAndCommandsRunOneAtATime)
{
    oyun::OyunSunucusu* s = bagli_ac(1);
    Cevap gec = Cevap::basarili(durum(2));
    // Delays the load so that the command is requested while it is still running. Had the command
    // not waited, it would carry revision 1 instead of 2.
    gec.gecikme = std::chrono::milliseconds(100);
    sunucu_.sirala("GET", OYUN, gec);
    sunucu_.sirala("POST", KOMUT, Cevap::basarili(durum(3)));
    motor::Task<bool> yukleme = s->yukle();
    motor::Task<bool> k = s->komut("story", Array{1});
    EXPECT_TRUE(s->mesgul);
    EXPECT_EQ(sunucu_.istek_sayisi(), 0u);
    EXPECT_TRUE(bitir(agac_, yukleme));
    EXPECT_TRUE(bitir(agac_, k));
    std::vector<Istek> g = sunucu_.gunluk();
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].yol, OYUN);
    EXPECT_EQ(g[1].yol, KOMUT);
    EXPECT_EQ(g[1].json().value("revision", 0), 2) << "the command is based on the state the load brought";
}

TEST_F(Baglanti, PresenceIsAnnouncedEvery15SecondsWhileConnectedOneAtATime)
{
    oyun::OyunSunucusu* s = bagli_ac();
    const std::string yol = "/v2/worlds/dunya-1/game/presence";
    auto sayi = [&] { return sunucu_.istek_sayisi("POST", yol); };
    // Passes n seconds in one-second frames and, after each, lets a running announcement finish,
    // so that a slow reply cannot shift the count.
    auto saniye = [&](int n) {
        for (int i = 0; i < n; ++i) {
            agac_.process_frame(1.0);
            kareleri_calistir(
                agac_, [&] { return !s->presence_pending; }, 5.0);
        }
    };
    saniye(14);
    EXPECT_EQ(sayi(), 0u);
    saniye(1);
    EXPECT_EQ(sayi(), 1u);
    EXPECT_EQ(sunucu_.gunluk().back().govde, "{}");
    saniye(15);
    EXPECT_EQ(sayi(), 2u);

    // While one is in flight no other starts; the time that passed meanwhile is due at once after it.
    Cevap gec = Cevap::basarili();
    gec.gecikme = std::chrono::milliseconds(500);
    sunucu_.sirala("POST", yol, gec);
    saniye(14);
    // The fifteenth second is a bare frame, because saniye() would wait until the announcement is
    // over and the pending flag could not be seen.
    agac_.process_frame(1.0);
    EXPECT_TRUE(s->presence_pending);
    // Twenty seconds exceed the 15-second interval, so only the pending flag holds back the next
    // announcement. The count is 3 afterwards, and a single further second brings it to 4.
    for (int i = 0; i < 20; ++i)
        agac_.process_frame(1.0);
    EXPECT_TRUE(kareleri_calistir(
        agac_, [&] { return !s->presence_pending; }, 5.0));
    EXPECT_EQ(sayi(), 3u);
    saniye(1);
    EXPECT_EQ(sayi(), 4u);

    s->bagli = false;
    saniye(30);
    EXPECT_EQ(sayi(), 4u);
}

TEST_F(Baglanti, ABrokenPendingFileIsSetAsideNotLost)
{
    bekleyen_koy("{\"world\": bozuk");
    oyun::OyunSunucusu* s = ac();
    EXPECT_TRUE(s->bekleyen.empty());
    bool kenarda = false;
    // The end of the copy's name is not fixed, so the copy is found by its prefix and its
    // unchanged content.
    for (const std::string& ad : motor::fs::list_dir(dizin_.path()))
        kenarda = kenarda || (ad.starts_with("tam_oyun_bekleyen.json.corrupt.") &&
                              motor::fs::read_file(veri_yolu(ad)) == "{\"world\": bozuk");
    EXPECT_TRUE(kenarda);
}

} // namespace

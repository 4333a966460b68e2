// The chat's readers and phrases: quick phrases in every reader's language, the chat lines of a world view
// with their race filter and Turkish time stamps, the report picker's entries, and the stand-in's chat
// between two characters with its rules, reports and blocks.
#include "cevrimici_ortami.hpp"

#include "ag/istek_kurallari.hpp"
#include "cevrimici/HazirMesajlar.hpp"
#include "cevrimici/sohbet_kayitlari.hpp"
#include "motor/text_measurer.hpp"

namespace cevrimici_test {
namespace {

using oyun::HazirMesajlar;

// Each row is rendered from a phrase id, a castle id and the reader's language, and compared as a
// whole sentence. The rows also fix the edges: an empty castle id leaves "…" in the castle's
// place, a phrase without a castle slot ignores the id it is given ("thanks" with kale_001), and
// an unknown phrase renders as an empty string.
TEST(HazirMesajlar, PhrasesAreRenderedInTheReadersLanguage)
{
    struct Satir
    {
        const char* ifade;
        const char* kale;
        const char* dil;
        std::string beklenen;
    };
    // U+2068 opens a directional isolate and U+2069 closes it. In the Arabic rows they wrap the
    // castle name, so that its left-to-right text does not disturb the order of the right-to-left
    // sentence; the "…" is wrapped as well. Both are invisible, hence the escapes.
    const std::string fsi = "\u2068", pdi = "\u2069";
    const std::vector<Satir> tablo = {
        {"attack_castle", "kale_007", "Türkçe", "K07 · Ayışığı kalesine saldırın."},
        {"attack_castle", "kale_007", "English", "Attack K07 · Ayışığı."},
        {"attack_castle", "kale_007", "العربية", "هاجموا " + fsi + "K07 · Ayışığı" + pdi + "."},
        {"reinforcements", "kale_040", "简体中文", "K40 · Son Burç 需要支援。"},
        {"defend_castle", "", "English", "Defend …."},
        {"defend_castle", "", "العربية", "دافعوا عن " + fsi + "…" + pdi + "."},
        // An unknown castle id is shown as it came.
        {"rally_castle", "kale_999", "English", "Let's rally at kale_999."},
        {"thanks", "kale_001", "العربية", "شكراً لكم!"},
        // Any other language reads Turkish.
        {"good_night", "", "Deutsch", "İyi geceler!"},
        {"yok_boyle", "kale_001", "Türkçe", ""},
    };
    // The phrase and language are added to the failure text, because the whole table shares this
    // one check.
    for (const Satir& s : tablo)
        EXPECT_EQ(HazirMesajlar::render(s.ifade, s.kale, s.dil), s.beklenen) << s.ifade << " " << s.dil;

    EXPECT_EQ(HazirMesajlar::ui("castle", "English"), "Choose a target castle");
    EXPECT_EQ(HazirMesajlar::ui("hint", "简体中文"), "快捷消息会显示为阅读者的语言。");
    // An unknown interface key comes back as it was given, unlike an unknown phrase, which renders
    // empty.
    EXPECT_EQ(HazirMesajlar::ui("baska", "English"), "baska");
    // This pins the two ends of the phrase list; the entries between them may be changed without
    // failing here.
    EXPECT_EQ(HazirMesajlar::PHRASES.front().kimlik, "attack_castle");
    EXPECT_EQ(HazirMesajlar::PHRASES.back().kimlik, "good_night");
}

// A world view of the shape the server sends: players by id, messages oldest first.
Dictionary gorunum(Array mesajlar)
{
    // Only karakter-7 and karakter-8 have names here. Messages from another id therefore show what
    // happens to a sender the view does not list.
    return Dictionary{{"oyuncular", Dictionary{{"karakter-7", Dictionary{{"ad", "Kara Toprak"}}},
                                               {"karakter-8", Dictionary{{"ad", "Ayla"}}}}},
                      {"mesajlar", mesajlar}};
}

// Builds one message from the four common fields, then copies `ek` over them: the typed text, a
// phrase with its castle, or a safety id. As `ek` is copied last, a key it shares with the common
// fields would win.
Dictionary mesaj(const char* kanal, const char* irk, const char* ad, std::int64_t zaman, Dictionary ek = {})
{
    Dictionary m{{"kanal", kanal}, {"irk", irk}, {"ad", ad}, {"zaman", zaman}};
    for (const auto& [k, v] : ek)
        m.set(k, v);
    return m;
}

// Turns one channel of the result into plain strings, so that a test can compare the lines and
// their order in one go.
std::vector<std::string> satirlari(const Dictionary& gecmis, const char* kanal)
{
    std::vector<std::string> s;
    for (const motor::Variant& v : gecmis.get_array(kanal))
        s.push_back(v.as_string());
    return s;
}

TEST(SohbetSatirlari, LinesCarryTurkishTimeNamesAndRenderedPhrasesAndHideOtherRacesGroupChannels)
{
    const std::int64_t gece_yarisi = 1767225600; // 2026-01-01 00:00 UTC
    // The times try the three-hour shift from UTC at its edges. 21:59 UTC passes midnight and
    // reads 00:59; 0 reads 03:00; -3600 is 23:00 of the day before 1970 began and must read 02:00,
    // not a negative hour.
    const Dictionary d = gorunum(Array{
        mesaj("genel", "elf", "yerel_oyuncu", 0, {{"metin", "selam"}}),
        mesaj("genel", "elf", "karakter-7", gece_yarisi + 21 * 3600 + 59 * 60, {{"metin", "gece"}}),
        mesaj("irk", "ork", "karakter-7", gece_yarisi, {{"metin", "ork ırkına"}}),
        mesaj("irk", "elf", "karakter-8", gece_yarisi, {{"metin", "elf ırkına"}}),
        mesaj("klan", "nekromans", "karakter-8", gece_yarisi, {{"metin", "başka klan"}}),
        mesaj("kisisel", "iblis", "karakter-9", -3600, {{"metin", "özel"}}),
        mesaj("dunya", "elf", "karakter-8", 0, {{"metin", "bilinmeyen kanal"}}),
        mesaj("genel", "elf", "karakter-8", gece_yarisi,
              {{"phrase_id", "attack_castle"}, {"castle_id", "kale_008"}, {"metin", "yok sayılır"}}),
        mesaj("genel", "elf", "karakter-8", gece_yarisi, {{"phrase_id", "bilinmeyen"}}),
        // Other players' words are never read as a format.
        mesaj("genel", "elf", "karakter-8", gece_yarisi, {{"metin", "%s %d %%"}}),
    });

    // The reader is an elf and his own lines are labelled "SEN". The order of the input is kept,
    // so 00:59 stands between two 03:00 lines. A phrase id wins over the text beside it ("yok
    // sayılır" is dropped), and an unknown phrase still gives a line, with nothing after the name.
    const Dictionary tr = oyun::sohbet::satirlar(d, "elf", "Türkçe", "SEN");
    EXPECT_EQ(satirlari(tr, "genel"), (std::vector<std::string>{
                                          "[03:00] SEN: selam",
                                          "[00:59] Kara Toprak: gece",
                                          "[03:00] Ayla: K08 · Gece Nöbeti kalesine saldırın.",
                                          "[03:00] Ayla: ",
                                          "[03:00] Ayla: %s %d %%",
                                      }));
    // The ork message of this channel is left out for the elf reader. The clan channel below holds
    // one message of another race and so comes out empty.
    EXPECT_EQ(satirlari(tr, "irk"), (std::vector<std::string>{"[03:00] Ayla: elf ırkına"}));
    EXPECT_TRUE(satirlari(tr, "klan").empty());
    // A player the view does not list keeps his id; private lines of every race are shown.
    EXPECT_EQ(satirlari(tr, "kisisel"), (std::vector<std::string>{"[02:00] karakter-9: özel"}));
    // A channel the screen does not know is dropped, and no key is made for it.
    EXPECT_FALSE(tr.has("dunya"));

    // The same view is read again in Arabic: the own label and the phrase change, while the typed
    // "selam" and the players' names stay as they were.
    const Dictionary ar = oyun::sohbet::satirlar(d, "elf", "العربية", "أنت");
    EXPECT_EQ(satirlari(ar, "genel")[0], "[03:00] أنت: selam");
    EXPECT_EQ(satirlari(ar, "genel")[2], "[03:00] Ayla: هاجموا \u2068K08 · Gece Nöbeti\u2069.");
}

// A message is offered for reporting when another player sent it and it has a safety id. The own
// messages are recognised in two ways: by "yerel_oyuncu" and by the actor id passed in, here
// karakter-5.
TEST(SohbetSatirlari, TheReportPickerLeavesOutOwnAndUnreportableMessagesAndCutsByCharacters)
{
    // "ğ" takes two bytes in UTF-8, so these 150 characters are 300 bytes. A limit counted in
    // bytes would cut the label far too early.
    std::string uzun;
    for (int i = 0; i < 150; ++i)
        uzun += "ğ";
    const Dictionary d = gorunum(Array{
        mesaj("genel", "ork", "yerel_oyuncu", 0, {{"metin", "benim"}, {"safety_message_id", "m1"}}),
        mesaj("genel", "ork", "karakter-5", 0, {{"metin", "benim de"}, {"safety_message_id", "m2"}}),
        mesaj("genel", "ork", "karakter-7", 0, {{"metin", "kimliksiz"}}),
        mesaj("kisisel", "ork", "karakter-7", 0, {{"metin", uzun}, {"safety_message_id", 17.0}}),
        mesaj("genel", "ork", "karakter-8", 0, {{"phrase_id", "ready"}, {"safety_message_id", "m4"}}),
    });
    const auto satirlar = oyun::sohbet::bildirilebilirler(d, "karakter-5");
    ASSERT_EQ(satirlar.size(), 2u);
    // The view may carry the id as a number; 17.0 must become "17", without a fraction.
    EXPECT_EQ(satirlar[0].mesaj_id, "17");
    EXPECT_EQ(satirlar[0].gonderen, "karakter-7");
    EXPECT_EQ(motor::utf8_length(satirlar[0].etiket), 110u);
    // The limit of 110 covers the whole label. "Kara Toprak: " takes 13 characters, which leaves
    // 97 for the text.
    EXPECT_EQ(satirlar[0].etiket, "Kara Toprak: " + motor::utf8_prefix(uzun, 110 - 13));
    // A phrase message has no typed text, so its label ends after the name, yet it can still be
    // reported.
    EXPECT_EQ(satirlar[1].etiket, "Ayla: ");
    EXPECT_TRUE(oyun::sohbet::bildirilebilirler(gorunum(Array{}), "karakter-5").empty());
}

// The rules count as required unless the record says `false` itself: a missing field and a value
// of the wrong type both leave them in force.
TEST(SohbetSatirlari, TheSafetyRecordsFields)
{
    EXPECT_TRUE(oyun::sohbet::kurallar_zorunlu(Dictionary{}));
    EXPECT_TRUE(oyun::sohbet::kurallar_zorunlu(Dictionary{{"required", "hayır"}}));
    EXPECT_FALSE(oyun::sohbet::kurallar_zorunlu(Dictionary{{"required", false}}));
    // Empty and null entries are dropped from the block list, and a numeric id is turned into
    // text.
    EXPECT_EQ(oyun::sohbet::engellenenler(Dictionary{{"blocked", Array{"a", "", 12.0, motor::Variant()}}}),
              (std::vector<std::string>{"a", "12"}));
    EXPECT_EQ(oyun::sohbet::metin_olarak(motor::Variant(3.0)), "3");
    EXPECT_EQ(oyun::sohbet::metin_olarak(motor::Variant("2026-01")), "2026-01");
}

// ---- The stand-in's chat between two characters ----

class DenemeSohbeti : public CevrimiciTesti
{
protected:
    // A player of his own account: his own identity file and token.
    struct Oyuncu
    {
        // A plain pointer to a node that was handed to the tree; this struct does not own it.
        oyun::SunucuIstemcisi* istemci = nullptr;
        std::string kimlik; // actor_id
    };

    // Logs a new guest in, gives him a character of the given race in dunya-1 and reads his actor
    // id from the game state, in that order. `ad` also names the identity file, so two players of
    // one test need different names. The checks are EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    Oyuncu oyuncu(const std::string& ad, const std::string& irk)
    {
        auto i = std::make_unique<oyun::SunucuIstemcisi>();
        i->adres = sunucu_.adres();
        i->kimlik_yolu = motor::user_path(ad + ".json");
        i->zaman_asimi_sn = 1.0;
        // `i` is empty once it has been moved into the tree, so the client is reached from here on
        // through the pointer that add_root_child returns.
        Oyuncu o{static_cast<oyun::SunucuIstemcisi*>(agac_.add_root_child(std::move(i))), {}};
        motor::Task<Dictionary> g = o.istemci->konuk_giris(ad);
        EXPECT_TRUE(oyun::basarili_mi(ag_test::bitir(agac_, g)));
        motor::Task<Dictionary> k = o.istemci->karakter_olustur("dunya-1", irk);
        EXPECT_TRUE(oyun::basarili_mi(ag_test::bitir(agac_, k)));
        o.kimlik = durum(o).get_string("actor_id");
        return o;
    }
    // Starts the request and has `bitir` finish it together with the tree, so the tests can read
    // the answer as if the call were synchronous.
    Dictionary istek(Oyuncu& o, const std::string& yol, const std::string& yontem = "GET",
                     Dictionary govde = {})
    {
        motor::Task<Dictionary> t = o.istemci->_istek(yol, yontem, govde);
        return ag_test::bitir(agac_, t);
    }
    // Asks the server anew on each call, so a check after another player's action sees its effect.
    Dictionary durum(Oyuncu& o) { return istek(o, "/v2/worlds/dunya-1/game").get_dictionary("data"); }
    // Reads the current revision just before sending, since another player's command may have
    // changed it. The arguments are positional: channel, text and recipient for "chat"; channel,
    // phrase, castle and recipient for "quick_chat".
    Dictionary komut(Oyuncu& o, const std::string& eylem, Array argumanlar)
    {
        const std::int64_t revizyon = durum(o).get_int("revision");
        return istek(o, "/v2/worlds/dunya-1/game/command", "POST",
                     {{"request_id", "r" + std::to_string(++sayac_)},
                      {"revision", revizyon},
                      {"action", eylem},
                      {"args", argumanlar}});
    }
    // The social calls carry neither a revision nor a request id, unlike the game commands.
    Dictionary sosyal(Oyuncu& o, const std::string& eylem, Dictionary govde)
    {
        return istek(o, "/v2/worlds/dunya-1/social/" + eylem, "POST", govde);
    }
    Array mesajlar(Oyuncu& o) { return durum(o).get_dictionary("world_view").get_array("mesajlar"); }
    // Messages stand oldest first, so the last one is the newest. A view without messages gives an
    // empty dictionary instead of an index out of range.
    Dictionary son_mesaj(Oyuncu& o)
    {
        const Array m = mesajlar(o);
        return m.empty() ? Dictionary() : m[m.size() - 1].as_dictionary();
    }
    // How many messages of the view carry `deger` under `anahtar`.
    std::size_t sayi(Oyuncu& o, const char* anahtar, const std::string& deger)
    {
        std::size_t n = 0;
        for (const motor::Variant& m : mesajlar(o))
            n += m.as_dictionary().get_string(anahtar) == deger ? 1 : 0;
        return n;
    }
    // One counter serves all players of a test, so no two commands share a request id.
    int sayac_ = 0;
};

// The steps build on each other: the block is tried on messages sent before it, and the reports
// use a message sent after it was lifted. A and C are orks, B is an elf.
TEST_F(DenemeSohbeti, MessagesReachTheWorldsCharactersAsTheirChannelsAndBlocksSay)
{
    Oyuncu a = oyuncu("a", "ork");
    Oyuncu b = oyuncu("b", "elf");
    Oyuncu c = oyuncu("c", "ork");

    // Nothing goes before the rules are accepted, and only their current version is taken.
    const Dictionary kayit = istek(a, "/v2/worlds/dunya-1/social").get_dictionary("data");
    // The safety record can be read from its own address and also comes with the game state under
    // "social_safety".
    EXPECT_TRUE(kayit.get_bool("required"));
    EXPECT_FALSE(kayit.get_bool("accepted"));
    EXPECT_EQ(durum(a).get_dictionary("social_safety").get_string("policy_version"), "1");
    EXPECT_EQ(oyun::hata_kodu(komut(a, "chat", Array{"genel", "selam", ""})), "chat_rules_required");
    EXPECT_EQ(oyun::hata_kodu(sosyal(a, "accept", {{"version", "0"}})), "chat_policy_updated");
    // The loop goes over pointers, so it works on the three players themselves and not on copies.
    for (Oyuncu* o : {&a, &b, &c})
        EXPECT_TRUE(sosyal(*o, "accept", {{"version", "1"}}).get_dictionary("data").get_bool("accepted"));

    // The spaces around the text are trimmed before it is stored. The answer also names the view
    // to show next, here the chat at the channel just used.
    const Dictionary cevap = komut(a, "chat", Array{"genel", "  selam  ", ""});
    ASSERT_TRUE(oyun::basarili_mi(cevap));
    EXPECT_EQ(cevap.get_dictionary("data").get_string("view"), "chat");
    EXPECT_EQ(cevap.get_dictionary("data").get_array("view_args"), (Array{"genel"}));
    const Dictionary kendi = son_mesaj(a);
    // The view depends on the reader. The sender sees himself as "yerel_oyuncu" and gets no safety
    // id, since he cannot report himself; B sees A's actor id and an id to report the message by.
    EXPECT_EQ(kendi.get_string("ad"), "yerel_oyuncu");
    EXPECT_EQ(kendi.get_string("metin"), "selam");
    EXPECT_FALSE(kendi.has("safety_message_id"));
    const Dictionary gelen = son_mesaj(b);
    EXPECT_EQ(gelen.get_string("ad"), a.kimlik);
    EXPECT_EQ(gelen.get_string("irk"), "ork");
    EXPECT_FALSE(gelen.get_string("safety_message_id").empty());

    // A race message says the sender's race (the reader's screen filters); a private one reaches its
    // recipient only, named by name or id, a character or a player of the world record.
    ASSERT_TRUE(oyun::basarili_mi(komut(a, "quick_chat", Array{"irk", "defend_castle", "kale_034", ""})));
    EXPECT_EQ(son_mesaj(c).get_string("castle_id"), "kale_034");
    EXPECT_EQ(son_mesaj(c).get_string("irk"), "ork");
    const std::string b_adi = durum(b).get_string("player_name");
    ASSERT_TRUE(oyun::basarili_mi(komut(a, "chat", Array{"kisisel", "sana özel", b_adi})));
    EXPECT_EQ(son_mesaj(b).get_string("metin"), "sana özel");
    // The recipient is rewritten for the reader in the same way: B finds himself as
    // "yerel_oyuncu", though A addressed him by name.
    EXPECT_EQ(son_mesaj(b).get_string("hedef"), "yerel_oyuncu");
    EXPECT_EQ(sayi(a, "metin", "sana özel"), 1u);
    EXPECT_EQ(sayi(c, "metin", "sana özel"), 0u);
    // This name belongs to a player of the world record and to none of the three characters. The
    // message is accepted, and B does not see it.
    ASSERT_TRUE(oyun::basarili_mi(komut(a, "chat", Array{"kisisel", "uzaktan selam", "Demir Yürek"})));
    EXPECT_EQ(sayi(b, "metin", "uzaktan selam"), 0u);
    // An unknown name and the sender himself are refused with the same code.
    EXPECT_EQ(oyun::hata_kodu(komut(a, "chat", Array{"kisisel", "kime?", "Kimse"})), "player_not_found");
    EXPECT_EQ(oyun::hata_kodu(komut(a, "chat", Array{"kisisel", "bana", a.kimlik})), "player_not_found");

    // B blocks A: A's lines leave B's view, new ones do not reach him, private messages are refused both
    // ways.
    const Dictionary engel = sosyal(b, "block", {{"target_id", a.kimlik}}).get_dictionary("data");
    EXPECT_EQ(engel.get_array("blocked"), (Array{a.kimlik}));
    EXPECT_EQ(sayi(b, "ad", a.kimlik), 0u);
    ASSERT_TRUE(oyun::basarili_mi(komut(a, "chat", Array{"genel", "duyan var mı", ""})));
    EXPECT_EQ(sayi(b, "ad", a.kimlik), 0u);
    // The block changes B's view alone; C still receives A's message.
    EXPECT_EQ(sayi(c, "metin", "duyan var mı"), 1u);
    EXPECT_EQ(oyun::hata_kodu(komut(b, "chat", Array{"kisisel", "merhaba", a.kimlik})), "player_blocked");
    EXPECT_EQ(oyun::hata_kodu(komut(a, "chat", Array{"kisisel", "merhaba", b_adi})), "player_blocked");
    EXPECT_TRUE(
        sosyal(b, "unblock", {{"target_id", a.kimlik}}).get_dictionary("data").get_array("blocked").empty());
    ASSERT_TRUE(oyun::basarili_mi(komut(a, "chat", Array{"genel", "şimdi?", ""})));
    EXPECT_EQ(son_mesaj(b).get_string("metin"), "şimdi?");

    // A report names a message of the reporter's own view said by another.
    const std::string kimlik = son_mesaj(b).get_string("safety_message_id");
    std::string ozel;
    // The private message's id is taken from the server's own record, because A's view shows no
    // safety id for his own message and C's view does not hold the message at all.
    const json dunya = oyun_->dunya_kaydi("dunya-1");
    for (const json& m : dunya["mesajlar"])
        if (m.value("metin", std::string()) == "sana özel")
            ozel = m.value("safety_message_id", std::string());
    // Without this check, an empty id could bring "message_not_found" below for the wrong reason.
    ASSERT_FALSE(ozel.empty());
    // Someone else's private message, and one's own, are not in the reporter's view.
    EXPECT_EQ(oyun::hata_kodu(sosyal(c, "report", {{"message_id", ozel}, {"reason", "spam"}})),
              "message_not_found");
    EXPECT_EQ(oyun::hata_kodu(sosyal(a, "report", {{"message_id", ozel}, {"reason", "spam"}})),
              "message_not_found");
    // The message is a valid one here, so the refusal comes from the reason alone.
    EXPECT_EQ(oyun::hata_kodu(sosyal(b, "report", {{"message_id", kimlik}, {"reason", "kaba"}})),
              "invalid_reason");
    EXPECT_EQ(oyun::hata_kodu(sosyal(b, "report", {{"message_id", "yok"}, {"reason", "spam"}})),
              "message_not_found");
    EXPECT_TRUE(oyun::basarili_mi(sosyal(b, "report", {{"message_id", kimlik}, {"reason", "spam"}})));
    // Of the five reports sent, the one accepted is stored. Its sender comes from the server, as
    // the reporter gave just the message id and a reason.
    const auto bildirimler = oyun_->sohbet_bildirimleri();
    ASSERT_EQ(bildirimler.size(), 1u);
    EXPECT_EQ(bildirimler[0]["sender"], a.kimlik);
    EXPECT_EQ(bildirimler[0]["reason"], "spam");

    // A new rules version asks everyone again.
    oyun_->sohbet_kurallari_ayarla(true, "2");
    // A accepted version "1" earlier; that no longer counts, and his chat is refused again until
    // he accepts the new one.
    EXPECT_FALSE(durum(a).get_dictionary("social_safety").get_bool("accepted"));
    EXPECT_EQ(oyun::hata_kodu(komut(a, "chat", Array{"genel", "selam", ""})), "chat_rules_required");
}

// Each row breaks one rule and names the code it must bring. Afterwards the view must hold no
// message of the player's own.
TEST_F(DenemeSohbeti, BadChatCommandsAreRefusedAndChangeNothing)
{
    // The rules are switched off first; otherwise the commands would be stopped by
    // "chat_rules_required" before reaching the checks meant here.
    oyun_->sohbet_kurallari_ayarla(false, "1");
    Oyuncu a = oyuncu("a", "ork");
    struct Satir
    {
        const char* eylem;
        Array argumanlar;
        const char* kod;
    };
    // The limit is 240 characters, so 241 is the shortest text that is too long. A castle must be
    // given for a phrase that names one and must be left out for one that does not:
    // "attack_castle" without a castle and "ready" with one are both refused.
    const std::vector<Satir> tablo = {
        {"chat", {"dunya", "selam", ""}, "invalid_channel"},
        {"chat", {"genel", "   ", ""}, "invalid_message"},
        {"chat", {"genel", std::string(241, 'a'), ""}, "message_too_long"},
        {"chat", {"kisisel", "selam", ""}, "player_not_found"},
        {"quick_chat", {"genel", "dance", "", ""}, "invalid_phrase"},
        {"quick_chat", {"genel", "attack_castle", "", ""}, "invalid_castle"},
        {"quick_chat", {"genel", "ready", "kale_001", ""}, "invalid_castle"},
    };
    for (const Satir& s : tablo)
        EXPECT_EQ(oyun::hata_kodu(komut(a, s.eylem, s.argumanlar)), s.kod) << s.kod;
    EXPECT_EQ(sayi(a, "ad", "yerel_oyuncu"), 0u);
    // 240 characters of two bytes each are not too long.
    std::string iki_baytli;
    // This text is 480 bytes long, so it passes only if the limit counts characters.
    for (int i = 0; i < 240; ++i)
        iki_baytli += "ş";
    EXPECT_TRUE(oyun::basarili_mi(komut(a, "chat", Array{"genel", iki_baytli, ""})));
}

} // namespace
} // namespace cevrimici_test

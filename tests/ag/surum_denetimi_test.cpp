// The update notice: the pure comparison, the one-minute throttle, the calm moment and the dialog's buttons.
#include "ag_ortami.hpp"

#include "ag/OyunSunucusu.hpp"
#include "ag/SunucuIstemcisi.hpp"
#include "ag/SurumDenetimi.hpp"
#include "motor/clock.hpp"
#include "motor/dialogs.hpp"
#include "motor/gui_test_helpers.hpp"
#include "motor/json.hpp"
#include "motor/url_opener.hpp"

namespace {

using namespace ag_test;
using motor::Dictionary;

// Checks the update notice from the pure comparison up to the dialog. In the fixture tests a
// return to the foreground fetches a manifest, a higher code becomes the pending candidate, and a
// later frame shows it once the game is calm. Time comes from a manual clock and opened pages go
// to a recorder, so the throttle and the buttons can be tested without waiting or leaving the
// program. Text that does not parse gives an empty Dictionary here.
Dictionary manifest(std::string_view metin)
{
    return motor::json::parse_object(metin).value_or(Dictionary());
}

TEST(SurumKarsilastirmasi, OnlyAHigherWholeCodeOfAKnownChannelIsACandidate)
{
    struct Satir
    {
        const char* manifest;
        const char* kanal;
        std::int64_t kurulu;
        const char* aday; // JSON, or "{}"
    };
    // Installed is 12 throughout, so 13 is offered while 12 and 11 are not. A code of 13.0 counts
    // as the whole number 13, but the string "13" is refused. The play channel links to the store
    // page as it is, whereas site appends "?build=13" to the download page. The desktop channel
    // gets nothing even with an entry of its own.
    for (const Satir& s : {
             Satir{R"({"play":{"code":13,"name":"1.3"}})", "play", 12,
                   R"({"code":13,"name":"1.3","url":"https://magaza"})"},
             Satir{R"({"site":{"code":13.0}})", "site", 12,
                   R"({"code":13,"name":"","url":"https://indir?build=13"})"},
             Satir{R"({"site":{"code":12.0,"name":"1.2"}})", "site", 12, "{}"},
             Satir{R"({"site":{"code":11}})", "site", 12, "{}"},
             Satir{R"({"site":{"code":"13"}})", "site", 12, "{}"},
             Satir{R"({"site":[13]})", "site", 12, "{}"},
             Satir{R"({"play":{"code":13}})", "site", 12, "{}"},
             Satir{R"({"desktop":{"code":13}})", "desktop", 12, "{}"},
         }) {
        Dictionary aday = oyun::SurumDenetimi::newer(manifest(s.manifest), s.kanal, s.kurulu,
                                                     "https://magaza", "https://indir");
        EXPECT_EQ(aday, manifest(s.aday)) << s.manifest << " " << s.kanal;
    }
}

// Keeps the addresses instead of opening them and reports success each time.
class KayitliAcici : public motor::UrlOpener
{
public:
    bool open(const std::string& url) override
    {
        acilanlar.push_back(url);
        return true;
    }
    std::vector<std::string> acilanlar;
};

class Surum : public AgOrtami
{
protected:
    void SetUp() override
    {
        AgOrtami::SetUp();
        // Clock and opener are replaced before the connection node is created, so the update check
        // under it never works with the real ones.
        motor::set_clock(&saat_);
        motor::set_url_opener(&acici_);
        sunucu_node_ =
            static_cast<oyun::OyunSunucusu*>(agac_.add_root_child(std::make_unique<oyun::OyunSunucusu>()));
        sunucu_node_->istemci->adres = sunucu_.adres();
        denetim_ = sunucu_node_->surum_denetimi;
        denetim_->store_page = "https://magaza.example/zarvenik";
        denetim_->download_page = "https://indir.example/zarvenik";
    }
    void TearDown() override
    {
        // Both are pointers to members of this fixture, so they are taken back before those
        // members are destroyed.
        motor::set_url_opener(nullptr);
        motor::set_clock(nullptr);
        AgOrtami::TearDown();
    }
    // Queues a single reply. Tests queue one only where a check is expected to go out.
    void manifest_sirala(int kod, const char* ad = "1.4")
    {
        sunucu_.sirala("GET", MANIFEST, Cevap::basarili({{"site", {{"code", kod}, {"name", ad}}}}));
    }
    // A return to the foreground, then frames until its check is over.
    void one_don()
    {
        agac_.application_resumed.emit();
        agac_.process_frame(1.0 / 60.0);
        // Ends at once if no check was started, as on the desktop channel or within the throttle
        // time.
        kareleri_calistir(agac_, [&] { return !denetim_->checking; });
    }
    // Looked up anew each time, because the dialog is gone after a button press and an old pointer
    // must not be reused. The result is null while none is shown.
    motor::ConfirmationDialog* pencere() const
    {
        return denetim_->find_child_as<motor::ConfirmationDialog>(oyun::SurumDenetimi::PENCERE_ADI);
    }

    const std::string MANIFEST = "/downloads/client-versions.json";
    motor::ManualClock saat_;
    KayitliAcici acici_;
    oyun::OyunSunucusu* sunucu_node_ = nullptr;
    oyun::SurumDenetimi* denetim_ = nullptr;
};

TEST_F(Surum, TheDesktopChannelNeverAsks)
{
    denetim_->channel = "desktop";
    one_don();
    // Two minutes rule out the throttle as the reason for the silence.
    saat_.advance_seconds(120);
    one_don();
    EXPECT_EQ(sunucu_.istek_sayisi(), 0u);
}

TEST_F(Surum, ReturnsToTheForegroundWithinAMinuteAskOnce)
{
    denetim_->channel = "site";
    denetim_->installed = 12;
    manifest_sirala(12);
    one_don();
    // At 59 seconds the second return is still throttled; one more second makes 60, and the next
    // return asks again.
    saat_.advance_seconds(59);
    one_don();
    EXPECT_EQ(sunucu_.istek_sayisi("GET", MANIFEST), 1u);
    EXPECT_TRUE(denetim_->pending.empty()) << "an equal code offers nothing";
    saat_.advance_seconds(1);
    manifest_sirala(12);
    one_don();
    EXPECT_EQ(sunucu_.istek_sayisi("GET", MANIFEST), 2u);
}

TEST_F(Surum, ACandidateWaitsForTheBattleToEndAndIsOfferedOnce)
{
    denetim_->channel = "site";
    denetim_->installed = 12;
    // The state is set by hand, without a load. An active battle keeps the candidate in pending,
    // and the change to "win" lets the next frame show it.
    sunucu_node_->durum = Dictionary{{"battle", Dictionary{{"status", "active"}}}};
    manifest_sirala(13, "1.3");
    one_don();
    EXPECT_EQ(denetim_->pending.get_int("code"), 13);
    agac_.process_frame(0.1);
    EXPECT_EQ(pencere(), nullptr);

    sunucu_node_->durum = Dictionary{{"battle", Dictionary{{"status", "win"}}}};
    agac_.process_frame(0.1);
    motor::ConfirmationDialog* p = pencere();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->is_visible());
    EXPECT_EQ(p->title(), "Yeni sürüm hazır");
    EXPECT_EQ(p->text(), "Zarvenik 1.3 yayımlandı.\nSon düzeltmeleri almak için güncelleyebilirsin.\n"
                         "İlerlemen aynı Google hesabında korunur.");
    EXPECT_EQ(p->ok_button()->text(), "GÜNCELLE");
    EXPECT_EQ(p->cancel_button()->text(), "ŞİMDİ DEĞİL");
    EXPECT_GE(p->size().x, 820);
    EXPECT_GE(p->size().y, 280);
    EXPECT_GE(p->ok_button()->custom_minimum_size().x, 220);
    EXPECT_GE(p->cancel_button()->custom_minimum_size().y, 64);

    ASSERT_TRUE(motor::press_button(p->cancel_button()));
    agac_.process_frame(0.1);
    EXPECT_EQ(pencere(), nullptr);
    EXPECT_TRUE(acici_.acilanlar.empty());

    // The same code again is not offered in this run; a higher one is, and its button opens the page.
    saat_.advance_seconds(60);
    // The minute has passed, so the manifest is fetched again; what keeps the dialog away is that
    // code 13 was already offered.
    manifest_sirala(13);
    one_don();
    agac_.process_frame(0.1);
    EXPECT_EQ(pencere(), nullptr);
    saat_.advance_seconds(60);
    manifest_sirala(14);
    one_don();
    agac_.process_frame(0.1);
    ASSERT_NE(pencere(), nullptr);
    ASSERT_TRUE(motor::press_button(pencere()->ok_button()));
    agac_.process_frame(0.1);
    EXPECT_EQ(acici_.acilanlar, (std::vector<std::string>{"https://indir.example/zarvenik?build=14"}));
    EXPECT_EQ(pencere(), nullptr);
}

TEST_F(Surum, NothingIsShownWhileTheConnectionIsBusyAndAFailedManifestChangesNothing)
{
    denetim_->channel = "site";
    denetim_->installed = 1;
    // A failed fetch must leave neither a candidate nor a shown code behind, so that the next
    // check starts from the same point.
    sunucu_.sirala("GET", MANIFEST, Cevap::hata(500, "internal"));
    one_don();
    EXPECT_TRUE(denetim_->pending.empty());
    EXPECT_EQ(denetim_->shown_code, 0);

    saat_.advance_seconds(60);
    manifest_sirala(2);
    one_don();
    // The candidate is already waiting here. Clearing the flag is enough for the next frame to
    // show it, with no further return to the foreground.
    sunucu_node_->mesgul = true;
    agac_.process_frame(0.1);
    EXPECT_EQ(pencere(), nullptr);
    sunucu_node_->mesgul = false;
    agac_.process_frame(0.1);
    EXPECT_NE(pencere(), nullptr);
}

} // namespace

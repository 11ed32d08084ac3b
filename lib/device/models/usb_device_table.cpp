/*
 * Turns the constexpr catalog of supported USB models into the vector of usb_device_entry records
 * used for discovery. parse_interface_guid converts each braced GUID text to 16 bytes, and
 * build_table applies it to every row in catalog order. usb_device_table caches the result in a
 * function-local static built on the first call. An unparseable GUID makes the whole build throw
 * rather than yield a shorter table.
 */
#include "device/models/usb_device_table.h"

#include "device/models/model_codes.h"

#include <charconv>
#include <stdexcept>

namespace vyk::mini_pals::discovery_and_connection {
namespace {

// Literal form of one usb_device_entry: the GUID stays as text so the array can be constexpr, and
// build_table copies the other fields across unchanged apart from narrowing release_number.
struct catalog_row {
    const char* guid;
    const char* model_code;
    const char* display_name;
    // Kept as int so rows can write -1 or a release such as 0x0114; build_table narrows it to
    // int16_t, and every value in the catalog fits, the largest being 0x0120 (288).
    int release_number;
    // Passed straight to usb_device_entry::renesas; in this catalog only the stereo preamplifier
    // and integrated amplifier rows set it.
    bool renesas;
    std::uint16_t vendor_id;
    // A product id alone is not unique: 0x0101 appears once under each of the three vendor ids, so
    // vendor and product id must be compared together.
    std::uint16_t product_id;
};

// Short local names for the brand vendor ids declared in the header, keeping the catalog rows
// narrow.
constexpr std::uint16_t strandel = strandel_usb_vendor_id;
constexpr std::uint16_t pellorwinde = pellorwinde_usb_vendor_id;
constexpr std::uint16_t velqor = velqor_usb_vendor_id;

// The older USB subwoofers of one brand share their interface and their ids;
// only the release number tells the models apart.
constexpr catalog_row catalog[] = {
    // powered subwoofers
    {"{6018366C-F658-47A7-9ED3-4FE53A096533}", model_codes::dq8, "DQ-8", -1, false, strandel, 0x0101},
    {"{0B3510B0-B46E-41DA-B170-17A6205738D1}", model_codes::dq10, "DQ-10", -1, false, strandel, 0x0102},
    {"{CFAF0010-3F58-4AD4-A308-24D215CEB3A1}", model_codes::dq12, "DQ-12", -1, false, strandel, 0x0103},
    {"{6694F229-359B-4548-81A0-D5B3FFC6E35C}", model_codes::dq15, "DQ-15", -1, false, strandel, 0x0104},
    {"{7CC661E9-7589-4A4A-87C1-5471A4517D6C}", model_codes::dq18, "DQ-18", -1, false, strandel, 0x0105},
    {"{92B850AD-7EB7-4F82-A3F6-5DA874007CB4}", model_codes::dq10x, "DQ-10 X", -1, false, strandel, 0x0106},
    {"{67164890-D49D-4AC1-A5B8-063831360A40}", model_codes::dq12x, "DQ-12 X", -1, false, strandel, 0x0107},
    {"{C24F6AA8-3BF3-4A14-BC2F-7AD016EDC5D4}", model_codes::dq15x, "DQ-15 X", -1, false, strandel, 0x0108},
    {"{852A5FBA-444A-4F42-B37F-5722051E2670}", model_codes::pws10, "Sub 10", -1, false, pellorwinde, 0x0101},
    {"{E941AA79-E6ED-4F80-B96D-3BC4685CA8AF}", model_codes::pws12, "Sub 12", -1, false, pellorwinde, 0x0102},
    {"{A9B7E3EA-1D1D-484F-B9DB-434B610B1631}", model_codes::pws15, "Sub 15", -1, false, pellorwinde, 0x0103},
    {"{D0718C1A-FDD9-478D-98DF-F3934223AA56}", model_codes::pws18, "Sub 18", -1, false, pellorwinde, 0x0104},
    {"{D45C39A3-9EC3-43C1-A2E9-17D310269470}", model_codes::pws10r, "Sub 10 Reference", -1, false, pellorwinde, 0x0105},
    {"{0EDCA4EC-A92D-44A3-9B94-1F4360908405}", model_codes::pws12r, "Sub 12 Reference", -1, false, pellorwinde, 0x0106},
    {"{1607B1C4-B0F9-4306-BC02-E56756A3E957}", model_codes::pws15r, "Sub 15 Reference", -1, false, pellorwinde, 0x0107},
    {"{844DBC0C-A654-43A9-A744-B24E7F61701E}", model_codes::pws18r, "Sub 18 Reference", -1, false, pellorwinde, 0x0108},
    {"{CEF2D301-94DF-443C-B53A-0106E6C08269}", model_codes::dq12r, "DQ-12 Reference", -1, false, strandel, 0x0109},
    {"{8A2AD16E-107A-4806-9B51-C6322463278E}", model_codes::dq15r, "DQ-15 Reference", -1, false, strandel, 0x010A},
    {"{B3AA75AB-7D19-44FF-8997-4B85F2306D4A}", model_codes::pwsdev1, "Dev: Sub 1", -1, false, pellorwinde, 0x0109},
    {"{DC3D716B-F22F-45FD-A5F0-F21231A06A7C}", model_codes::pwsdev2, "Dev: Sub 2", -1, false, pellorwinde, 0x010A},
    {"{95990881-BA9B-485A-B4CD-A9C49436D6F6}", model_codes::pwsdev3, "Dev: Sub 3", -1, false, pellorwinde, 0x010B},
    {"{8EAC871F-4920-41F2-B1F4-7E49E18692E2}", model_codes::pwsdev4, "Dev: Sub 4", -1, false, pellorwinde, 0x010C},
    {"{6D16328F-E0C9-4F3E-9AE3-DF9C5B507A36}", model_codes::dqdev1, "Dev: DQ 1", -1, false, strandel, 0x010B},
    {"{99EF936A-C3A8-4B56-A886-5529228DC519}", model_codes::dqdev2, "Dev: DQ 2", -1, false, strandel, 0x010C},
    {"{50545214-B0AF-481E-8824-918818FD64F7}", model_codes::dqdev3, "Dev: DQ 3", -1, false, strandel, 0x010D},
    {"{A4D70DFC-F333-4EB0-9B66-59EAB3BFCD5D}", model_codes::dqdev4, "Dev: DQ 4", -1, false, strandel, 0x010E},
    // wireless speakers
    {"{9FBD8735-80ED-4503-BEA0-3260D7EF27BB}", model_codes::hx_aria, "Hx Aria", -1, false, strandel, 0x010F},
    {"{5B11B76F-2670-4098-8F0C-F267329911DA}", model_codes::hx_aria_mini, "Hx Aria Mini", -1, false, strandel, 0x0110},
    {"{A834D580-8281-46BF-88CB-74A9875A34F2}", model_codes::hx_amp, "Hx Amp", -1, false, strandel, 0x0111},
    {"{DB522231-E739-4785-8EE1-16191248A2A4}", model_codes::hx_link, "Hx Link", -1, false, strandel, 0x0112},
    {"{8B80EB31-B388-4DE0-A9BE-9F8881E6187F}", model_codes::pwhx01, "Wireless Speaker", -1, false, pellorwinde, 0x010D},
    {"{E86C68CD-3E6F-44D4-981D-A689384EF90A}", model_codes::pwha01, "Wireless Amplifier", -1, false, pellorwinde, 0x010E},
    {"{38443E4F-57DE-414C-8BB3-6EC8030CF05D}", model_codes::pwhl01, "Wireless Link", -1, false, pellorwinde, 0x010F},
    {"{4138CAD2-6C64-407F-889D-8567444FC6F9}", model_codes::hx_tower, "Hx Tower", -1, false, strandel, 0x0113},
    // electrostatic speakers
    {"{B494D2A8-D595-4F23-8C60-DED1607E39D1}", model_codes::esl9, "ESL 9", -1, false, pellorwinde, 0x0110},
    {"{A84E090A-2CDD-4FBE-AABB-3E13E4373A7D}", model_codes::esl9x2, "ESL 9 pair", -1, false, pellorwinde, 0x0111},
    {"{EEBB3167-2A8A-4166-9DC3-5C7F65718DDC}", model_codes::esl11, "ESL 11", -1, false, pellorwinde, 0x0112},
    {"{068FE849-F98F-4A0D-9A23-CEA1A9C59A2D}", model_codes::esl11x2, "ESL 11 pair", -1, false, pellorwinde, 0x0113},
    {"{2922071D-C437-4057-B91B-60E533A9B4BB}", model_codes::esl13, "ESL 13", -1, false, pellorwinde, 0x0114},
    {"{CBE20B11-0362-4AE4-9DD1-D6164CCFBBBF}", model_codes::esl13x2, "ESL 13 pair", -1, false, pellorwinde, 0x0115},
    {"{D61E17ED-5781-4F85-A165-598CC3A90B68}", model_codes::esl15, "ESL 15", -1, false, pellorwinde, 0x0116},
    {"{E7B6C558-6F83-45BE-91B2-3A192B8F6916}", model_codes::esl15x2, "ESL 15 pair", -1, false, pellorwinde, 0x0117},
    // speaker pair
    {"{9062206B-68FC-40BF-A398-05543B51F400}", model_codes::kls90t, "Keelsons 90T", -1, false, strandel, 0x0114},
    // firmware-only amplifiers
    {"{148405DF-6AFF-4737-A83B-4EB172308DA6}", model_codes::vqa200, "VQA-200", -1, false, velqor, 0x0101},
    {"{B7831712-49EB-4577-91E9-E99196A881FE}", model_codes::pwa200, "Amplifier 200", -1, false, pellorwinde, 0x0118},
    // multi-zone amplifiers
    {"{A9C85101-15D3-442D-88B6-64E518593DFB}", model_codes::rzn4, "RZN-4", -1, false, velqor, 0x0102},
    {"{86FC1635-855C-4EE6-83A7-DB151B451E20}", model_codes::rzn8, "RZN-8", -1, false, velqor, 0x0103},
    {"{EFBBF85F-CEC5-4A51-A756-064E5C33B37C}", model_codes::pwz4, "Zone Amplifier 4", -1, false, pellorwinde, 0x011A},
    {"{260642C1-B54B-4C5A-BCFD-3FCC8142A736}", model_codes::pwz8, "Zone Amplifier 8", -1, false, pellorwinde, 0x011B},
    // stereo preamplifier and amplifier
    {"{308EDBDA-101F-4ED6-9ABC-CB10FAE5F845}", model_codes::venpre01, "Velqor Pre One", -1, true, velqor, 0x0106},
    {"{573E304F-23F0-453E-A9A1-2142045652AC}", model_codes::venint01, "Velqor Integrated One", -1, true, velqor, 0x0107},
    // older USB subwoofers
    {"{1EE966AA-92DC-4B6A-A880-45E062E6B76C}", model_codes::usb8, "USB Sub 8", 0x0100, false, strandel, 0x0115},
    {"{1EE966AA-92DC-4B6A-A880-45E062E6B76C}", model_codes::usb8a, "USB Sub 8 A", 0x0101, false, strandel, 0x0115},
    {"{1EE966AA-92DC-4B6A-A880-45E062E6B76C}", model_codes::usb8b, "USB Sub 8 B", 0x0102, false, strandel, 0x0115},
    {"{1EE966AA-92DC-4B6A-A880-45E062E6B76C}", model_codes::usb8c, "USB Sub 8 C", 0x0103, false, strandel, 0x0115},
    {"{1EE966AA-92DC-4B6A-A880-45E062E6B76C}", model_codes::usb8d, "USB Sub 8 D", 0x0104, false, strandel, 0x0115},
    {"{1EE966AA-92DC-4B6A-A880-45E062E6B76C}", model_codes::usb8e, "USB Sub 8 E", 0x0105, false, strandel, 0x0115},
    {"{1EE966AA-92DC-4B6A-A880-45E062E6B76C}", model_codes::usb10, "USB Sub 10", 0x0106, false, strandel, 0x0115},
    {"{1EE966AA-92DC-4B6A-A880-45E062E6B76C}", model_codes::usb10a, "USB Sub 10 A", 0x0107, false, strandel, 0x0115},
    {"{1EE966AA-92DC-4B6A-A880-45E062E6B76C}", model_codes::usb10b, "USB Sub 10 B", 0x0108, false, strandel, 0x0115},
    {"{1EE966AA-92DC-4B6A-A880-45E062E6B76C}", model_codes::usb10c, "USB Sub 10 C", 0x0109, false, strandel, 0x0115},
    {"{1EE966AA-92DC-4B6A-A880-45E062E6B76C}", model_codes::usb10d, "USB Sub 10 D", 0x010A, false, strandel, 0x0115},
    {"{1EE966AA-92DC-4B6A-A880-45E062E6B76C}", model_codes::usb10e, "USB Sub 10 E", 0x010B, false, strandel, 0x0115},
    {"{1EE966AA-92DC-4B6A-A880-45E062E6B76C}", model_codes::usb12, "USB Sub 12", 0x010C, false, strandel, 0x0115},
    {"{1EE966AA-92DC-4B6A-A880-45E062E6B76C}", model_codes::usb12a, "USB Sub 12 A", 0x010D, false, strandel, 0x0115},
    {"{1EE966AA-92DC-4B6A-A880-45E062E6B76C}", model_codes::usb12b, "USB Sub 12 B", 0x010E, false, strandel, 0x0115},
    {"{1EE966AA-92DC-4B6A-A880-45E062E6B76C}", model_codes::usb12c, "USB Sub 12 C", 0x010F, false, strandel, 0x0115},
    {"{1EE966AA-92DC-4B6A-A880-45E062E6B76C}", model_codes::usb12d, "USB Sub 12 D", 0x0110, false, strandel, 0x0115},
    {"{1EE966AA-92DC-4B6A-A880-45E062E6B76C}", model_codes::usb12e, "USB Sub 12 E", 0x0111, false, strandel, 0x0115},
    {"{1EE966AA-92DC-4B6A-A880-45E062E6B76C}", model_codes::usb15, "USB Sub 15", 0x0112, false, strandel, 0x0115},
    {"{1EE966AA-92DC-4B6A-A880-45E062E6B76C}", model_codes::usb15a, "USB Sub 15 A", 0x0113, false, strandel, 0x0115},
    {"{1EE966AA-92DC-4B6A-A880-45E062E6B76C}", model_codes::usb15b, "USB Sub 15 B", 0x0114, false, strandel, 0x0115},
    {"{534FAC56-59F8-4058-8CA6-32B1BE6686FA}", model_codes::pwusb12, "USB Sub 12", 0x0120, false, pellorwinde, 0x0119},
};

// Converts the catalog row by row, preserving order; reserving std::size(catalog) up front means
// the push_backs never reallocate.
std::vector<usb_device_entry> build_table() {
    std::vector<usb_device_entry> table;
    table.reserve(std::size(catalog));
    for (const catalog_row& row : catalog) {
        const auto guid = parse_interface_guid(row.guid);
        // One bad GUID aborts the build. The exception leaves usb_device_table's static
        // uninitialised, so by the rules for block-scope statics the next call runs build_table
        // again and throws again.
        if (!guid) throw std::runtime_error("Failed to initialize GUIDs");
        // The braced list follows usb_device_entry's member order; the cast keeps -1 as -1 and
        // 0x0114 as 276.
        table.push_back({*guid, row.model_code, row.display_name, static_cast<std::int16_t>(row.release_number),
                         row.renesas, row.vendor_id, row.product_id});
    }
    return table;
}

}  // namespace

// Accepts exactly 38 characters with braces at both ends, then walks the inside, reading hex digit
// pairs into bytes in text order and requiring '-' at offsets 9, 14, 19 and 24. For example, text
// starting "{12AB" yields 0x12 then 0xAB as the first bytes. A wrong length, a misplaced dash, a
// non-hex digit or too few bytes gives nullopt, and nothing throws.
std::optional<usb_interface_guid> parse_interface_guid(std::string_view text) {
    // {8-4-4-4-12}
    if (text.size() != 38 || text.front() != '{' || text.back() != '}') return std::nullopt;
    // Zero-filled so no byte is left indeterminate; out counts the bytes written so far.
    usb_interface_guid guid{};
    std::size_t out = 0;
    // i runs from just after '{' to just before '}', advancing by 1 over a dash and by 2 over a
    // pair. The inside holds 36 characters: 4 dashes and 32 digits, exactly 16 pairs. Every
    // segment has an even length (8, 4, 4, 4, 12), so a pair never straddles a dash.
    for (std::size_t i = 1; i + 1 < text.size();) {
        if (i == 9 || i == 14 || i == 19 || i == 24) {
            if (text[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        // Bounds the write into the 16-byte array before another pair is read.
        if (out >= guid.size()) return std::nullopt;
        std::uint8_t byte = 0;
        const char* pair = text.data() + i;
        // Base 16 accepts upper- and lower-case digits but no sign or 0x prefix; two digits reach
        // at most 0xFF, so the uint8_t cannot overflow.
        const auto [end, error] = std::from_chars(pair, pair + 2, byte, 16);
        // end must land two characters on, so a pair like "1G", where only "1" converts, is
        // rejected rather than read as 0x01.
        if (error != std::errc{} || end != pair + 2) return std::nullopt;
        guid[out++] = byte;
        i += 2;
    }
    // Rejects a result with fewer than 16 bytes instead of returning zeros left from the
    // initialiser.
    if (out != guid.size()) return std::nullopt;
    return guid;
}

// Builds the table on the first call and returns the same vector afterwards. The language runs the
// initialiser once even when first calls race, and the returned reference stays valid until
// program exit.
const std::vector<usb_device_entry>& usb_device_table() {
    static const std::vector<usb_device_entry> table = build_table();
    return table;
}

}  // namespace vyk::mini_pals::discovery_and_connection

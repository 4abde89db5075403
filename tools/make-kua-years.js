#!/usr/bin/env node
// Writes data/KUAYears.xml: one row per solar year 1899-2100 with the day the year begins
// (Li Chun, the sun at apparent ecliptic longitude 315 degrees, as a calendar day in China
// time), the male and female KUA numbers and the animal sign.
//
// The computed days are checked against an independently published list of the years that
// begin on 3 or 5 February; any difference stops the script before anything is written.
//
// Usage: npm install && node make-kua-years.js [output file]

'use strict';

const fs = require('fs');
const path = require('path');
const Astronomy = require('astronomy-engine');

const FIRST_YEAR = 1899;
const LAST_YEAR = 2100;
const CHINA_UTC_OFFSET_HOURS = 8;
const LI_CHUN_LONGITUDE = 315;

const FIFTH_FEBRUARY = [
    1902, 1903, 1904, 1906, 1907, 1908, 1910, 1911, 1912, 1915, 1916, 1919, 1920, 1923, 1924,
    1927, 1928, 1931, 1932, 1935, 1936, 1939, 1940, 1943, 1944, 1948, 1952, 1956, 1960, 1964,
    1968, 1972, 1976, 1980,
];
const THIRD_FEBRUARY = [
    2017, 2021, 2025, 2029, 2033, 2037, 2041, 2045, 2049, 2050, 2053, 2054, 2057, 2058, 2061,
    2062, 2065, 2066, 2069, 2070, 2073, 2074, 2077, 2078, 2081, 2082, 2083, 2085, 2086, 2087,
    2089, 2090, 2091, 2093, 2094, 2095, 2097, 2098, 2099,
];

function expectedDay(year) {
    if (FIFTH_FEBRUARY.includes(year)) return 5;
    if (THIRD_FEBRUARY.includes(year)) return 3;
    return 4;
}

// Returns { month, day } of Li Chun of the given year in China time.
function liChun(year) {
    // The crossing is always in early February; start the search well before it.
    const from = Astronomy.MakeTime(new Date(Date.UTC(year, 0, 20)));
    const hit = Astronomy.SearchSunLongitude(LI_CHUN_LONGITUDE, from, 30);
    if (!hit) throw new Error(`no solar longitude ${LI_CHUN_LONGITUDE} found for ${year}`);
    const local = new Date(hit.date.getTime() + CHINA_UTC_OFFSET_HOURS * 3600 * 1000);
    if (local.getUTCFullYear() !== year) throw new Error(`Li Chun of ${year} falls in another year`);
    return { month: local.getUTCMonth() + 1, day: local.getUTCDate() };
}

// The year number reduced to one digit in the traditional way, so that 9 stays 9 and never 0.
function reduce(n) {
    return n > 9 ? n - 9 : n;
}

function kuaMale(year) {
    return reduce(11 - (year % 9));
}

function kuaFemale(year) {
    return reduce((year % 9) + 4);
}

// 1 Rat ... 12 Boar; 1900 is a Rat year.
function animalId(year) {
    return ((year - 4) % 12) + 1;
}

function pad2(n) {
    return String(n).padStart(2, '0');
}

// The key column is the only one that may not be null.
function nullable(number) {
    return number === 1 ? '' : ' rs:nullable="true"';
}

function intColumn(name, number) {
    return (
        `    <s:AttributeType name="${name}" rs:number="${number}"${nullable(number)} rs:writeunknown="true">\n` +
        '      <s:datatype dt:type="int" dt:maxLength="4" rs:precision="10" rs:fixedlength="true"/>\n' +
        '    </s:AttributeType>\n'
    );
}

function dateColumn(name, number) {
    return (
        `    <s:AttributeType name="${name}" rs:number="${number}"${nullable(number)} rs:writeunknown="true">\n` +
        '      <s:datatype dt:type="dateTime" rs:dbtype="variantdate" dt:maxLength="16" rs:fixedlength="true"/>\n' +
        '    </s:AttributeType>\n'
    );
}

function buildRows() {
    const rows = [];
    const mismatches = [];
    for (let year = FIRST_YEAR; year <= LAST_YEAR; ++year) {
        const { month, day } = liChun(year);
        if (month !== 2 || day !== expectedDay(year)) {
            mismatches.push(`${year}: computed ${month}/${day}, listed 2/${expectedDay(year)}`);
        }
        rows.push({
            year,
            start: `${year}-${pad2(month)}-${pad2(day)}T00:00:00`,
            male: kuaMale(year),
            female: kuaFemale(year),
            animal: animalId(year),
        });
    }
    if (mismatches.length > 0) {
        throw new Error(`Li Chun days differ from the reference list:\n  ${mismatches.join('\n  ')}`);
    }
    return rows;
}

function buildDocument(rows) {
    let xml =
        '<xml xmlns:s="uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882"\n' +
        '     xmlns:dt="uuid:C2F41010-65B3-11d1-A29F-00AA00C14882"\n' +
        '     xmlns:rs="urn:schemas-microsoft-com:rowset"\n' +
        '     xmlns:z="#RowsetSchema">\n' +
        '<s:Schema id="RowsetSchema">\n' +
        '  <s:ElementType name="row" content="eltOnly">\n' +
        intColumn('YEARID', 1) +
        dateColumn('STARTDATE', 2) +
        intColumn('KUANUMBERMALE', 3) +
        intColumn('KUANUMBERFEMALE', 4) +
        intColumn('ANIMALID', 5) +
        '    <s:extends type="rs:rowbase"/>\n' +
        '  </s:ElementType>\n' +
        '</s:Schema>\n' +
        '<rs:data>\n';
    for (const r of rows) {
        xml +=
            `  <z:row YEARID="${r.year}" STARTDATE="${r.start}" KUANUMBERMALE="${r.male}"` +
            ` KUANUMBERFEMALE="${r.female}" ANIMALID="${r.animal}"/>\n`;
    }
    xml += '</rs:data>\n</xml>\n';
    return xml;
}

function main() {
    const out = process.argv[2] || path.join(__dirname, '..', 'data', 'KUAYears.xml');
    const rows = buildRows();
    fs.writeFileSync(out, buildDocument(rows), 'utf8');
    console.log(`wrote ${rows.length} rows to ${out}`);
}

try {
    main();
} catch (e) {
    console.error(e.message);
    process.exit(1);
}

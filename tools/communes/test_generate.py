#!/usr/bin/env python3
"""Checks the commune file generator on a small communes JSON fixture."""

import json
import os
import struct
import subprocess
import sys
import tempfile
import unittest

GENERATE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "generate")

FIXTURE = [
    {"code": "2A004", "nom": "Ajaccio", "type": "commune-actuelle",
     "codesPostaux": ["20000", "20090"]},
    {"code": "01053", "nom": "Bourg-en-Bresse", "type": "commune-actuelle",
     "codesPostaux": ["01000"]},
    {"code": "01004", "nom": "Ambérieu-en-Bugey", "type": "commune-actuelle",
     "codesPostaux": ["01500"]},
    {"code": "01015", "nom": "Arbignieu", "type": "commune-deleguee", "codesPostaux": ["01300"]},
    {"code": "97101", "nom": "Les Abymes", "type": "commune-actuelle", "codesPostaux": ["97139"]},
    {"code": "75101", "nom": "Paris 1er Arrondissement", "type": "arrondissement-municipal",
     "codesPostaux": ["75001"]},
    {"code": "59183", "nom": "Cœuvres-et-Valsery de la très longue commune",
     "type": "commune-actuelle", "codesPostaux": ["01000"]},
    {"code": "01054", "nom": "Bourg-en-Bresse", "type": "commune-actuelle",
     "codesPostaux": ["01000"]},
]


def generate(communes, postcodes=False):
    """The bytes of the commune file and, when asked, of the postcode table,
    or the failed run."""
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "communes.json")
        with open(source, "w", encoding="utf-8") as out:
            json.dump(communes, out)
        output = os.path.join(folder, "program", "K7InseeCom.fic")
        table = os.path.join(folder, "program", "K7codes_postaux.txt")
        command = [sys.executable, GENERATE, output, "--json", source]
        if postcodes:
            command += ["--postcodes", table]
        run = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        if run.returncode != 0:
            return run
        with open(output, "rb") as data:
            content = data.read()
        if not postcodes:
            return content
        with open(table, "rb") as data:
            return content, data.read()


class GenerateTest(unittest.TestCase):
    def test_slots_of_the_current_communes_in_code_order(self):
        content = generate(FIXTURE)
        self.assertEqual(len(content), 6 * 44)
        slots = [struct.unpack("<hh40s", content[i:i + 44]) for i in range(0, len(content), 44)]
        self.assertEqual([(d, c) for d, c, _ in slots],
                         [(1, 4), (1, 53), (1, 54), (20, 4), (59, 183), (97, 101)])
        self.assertEqual(slots[0][2], b"AMBERIEU-EN-BUGEY".ljust(40))
        self.assertEqual(slots[1][2], b"BOURG-EN-BRESSE".ljust(40))
        self.assertEqual(slots[4][2], b"COEUVRES-ET-VALSERY DE LA TRES LONGUE CO")

    def test_postcode_table_has_one_line_per_distinct_pair_in_order(self):
        _, table = generate(FIXTURE, postcodes=True)
        self.assertEqual(table,
                         b'01000,"BOURG-EN-BRESSE"\r\n'
                         b'01000,"COEUVRES-ET-VALSERY DE LA TRES LONGUE COMMUNE"\r\n'
                         b'01500,"AMBERIEU-EN-BUGEY"\r\n'
                         b'20000,"AJACCIO"\r\n'
                         b'20090,"AJACCIO"\r\n'
                         b'97139,"LES ABYMES"\r\n')

    def test_more_pairs_than_the_finder_reads_is_a_failure(self):
        many = [{"code": "01001", "nom": f"Commune {n}", "type": "commune-actuelle",
                 "codesPostaux": ["01000"]} for n in range(39051)]
        run = generate(many, postcodes=True)
        self.assertNotEqual(run.returncode, 0)
        self.assertIn(b"39051", run.stderr)


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""Fills the service worker of an assembled site with the build's version and file list.

    python3 web/stamp_site.py build/web/site

Every file under the site folder (except sw.js itself) is cached by the worker; the version is
a hash of all of them, so any change to the game makes a new cache and the old one is dropped.
"""
import hashlib
import json
import os
import sys


def site_files(site):
    files = []
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if path != "sw.js" and not name.startswith("."):
                files.append(path)
    return sorted(files)


def main(argv):
    if len(argv) != 2 or not os.path.isdir(argv[1]):
        sys.exit("usage: stamp_site.py SITE_FOLDER (holding index.html and sw.js)")
    site = argv[1]
    template_path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sw.js")
    with open(template_path, encoding="utf-8") as f:
        template = f.read()
    files = site_files(site)
    if "index.html" not in files:
        sys.exit(f"stamp_site.py: {site}: no index.html")
    digest = hashlib.sha256()
    for path in files:
        digest.update(path.encode())
        with open(os.path.join(site, path), "rb") as f:
            digest.update(hashlib.sha256(f.read()).digest())
    version = digest.hexdigest()[:16]
    listed = ["./"] + ["./" + p for p in files]
    worker = template.replace('"@BUILD_VERSION@"', json.dumps(version)).replace('["@BUILD_FILES@"]', json.dumps(listed))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)
    print(f"sw.js: cache lateral-{version}, {len(listed)} entries")


if __name__ == "__main__":
    main(sys.argv)

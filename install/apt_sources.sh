# Sourced by the package check.
#
#   debian12_sources [apt folder, default /etc/apt]
# Prints the Debian 12 (bookworm) suites of the machine's apt sources as
# one-line sources for a new system ("deb URI SUITE main"), one per line,
# sorted: from the classic sources.list and sources.list.d/*.list, and from
# the deb822 sources.list.d/*.sources, whichever the machine has. A deb822
# stanza counts when it is enabled and signed by Debian's archive keyring (or
# names no keyring), and so does a classic line, whose options in brackets
# may name the keyring. Prints
# nothing when the machine has no Debian 12 source.
debian12_sources() {
  local apt="${1:-/etc/apt}" file classic=() deb822=()
  for file in "$apt/sources.list" "$apt"/sources.list.d/*.list; do
    [ -f "$file" ] && classic+=("$file")
  done
  for file in "$apt"/sources.list.d/*.sources; do
    [ -f "$file" ] && deb822+=("$file")
  done
  {
    if [ ${#classic[@]} -gt 0 ]; then
      awk '{ sub(/#.*/, ""); options = ""
             if (match($0, /\[[^]]*\]/)) {
               options = substr($0, RSTART, RLENGTH)
               $0 = substr($0, 1, RSTART - 1) substr($0, RSTART + RLENGTH)
             } }
           $1 == "deb" && $3 ~ /^bookworm/ && (options !~ /signed-by=/ || options ~ /debian-archive-keyring/) {
             print "deb", $2, $3, "main" }' "${classic[@]}"
    fi
    if [ ${#deb822[@]} -gt 0 ]; then
      awk 'function flush(  i, u) {
             if (types ~ /(^| )deb( |$)/ && enabled !~ /^[Nn]o/ && (keyring == "" || keyring ~ /debian-archive-keyring/))
               for (u = 1; u <= nuri; u++) for (i = 1; i <= nsuite; i++)
                 if (suite[i] ~ /^bookworm/) print "deb", uri[u], suite[i], "main"
             types = keyring = enabled = ""; nuri = nsuite = 0 }
           FNR == 1 { flush() }
           /^#/ { next }
           /^[ \t]*$/ { flush(); next }
           tolower($1) == "types:" { types = $0 }
           tolower($1) == "enabled:" { enabled = $2 }
           tolower($1) == "uris:" { nuri = split(substr($0, index($0, $2)), uri, " ") }
           tolower($1) == "suites:" { nsuite = split(substr($0, index($0, $2)), suite, " ") }
           tolower($1) == "signed-by:" { keyring = $0 }
           END { flush() }' "${deb822[@]}"
    fi
  } | sort -u
}

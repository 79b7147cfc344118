"""Loopback FTP server of the tests: serves a folder to user "visor" (password "clave"),
writes its port to a file, and stalls on files whose name begins with "LENTO"."""
import sys
import logging
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


class Manejador(FTPHandler):
    def ftp_RETR(self, file):
        if file.rsplit("/", 1)[-1].startswith("LENTO"):
            time.sleep(20)
        return super().ftp_RETR(file)


def main():
    logging.basicConfig(level=logging.ERROR)
    raiz, fichero_puerto = sys.argv[1], sys.argv[2]
    autorizador = DummyAuthorizer()
    autorizador.add_user("visor", "clave", raiz, perm="elr")
    Manejador.authorizer = autorizador
    servidor = FTPServer(("127.0.0.1", 0), Manejador)
    with open(fichero_puerto + ".tmp", "w") as f:
        f.write(str(servidor.address[1]))
    import os
    os.replace(fichero_puerto + ".tmp", fichero_puerto)
    servidor.serve_forever(timeout=1, blocking=True)


if __name__ == "__main__":
    main()

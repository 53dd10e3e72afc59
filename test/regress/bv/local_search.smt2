; Local search alone and before bit-blasting: small satisfiable systems over
; every operator it knows are solved with models that hold, and assertions
; that are constant false, also ones that only the node translation folds,
; are unsat in every mode.
; EXPECT: sat
; EXPECT: sat
; EXPECT: sat
; EXPECT: sat
; EXPECT: unsat
; EXPECT: unsat
; OPTIONS: bv-solver=prop
; OPTIONS: bv-solver=prop rewrite-level=0
; OPTIONS: bv-solver=prop prop-normalize
; OPTIONS: bv-solver=preprop
(set-logic QF_BV)
(declare-const x (_ BitVec 8))
(declare-const y (_ BitVec 8))
(declare-const b Bool)
(push 1)
(assert (= (bvadd x y) #x2a))
(assert (bvult x y))
(assert (bvslt y #x30))
(check-sat)
(pop 1)
(push 1)
(assert (= (bvmul x #x03) #x15))
(assert (= (bvurem y #x07) #x03))
(assert (= (bvudiv y #x07) #x05))
(check-sat)
(pop 1)
(push 1)
(assert (= (concat ((_ extract 3 0) x) ((_ extract 7 4) x)) #xa5))
(assert (= (bvshl y #x02) #x50))
(assert (= (bvashr y #x01) #x0a))
(assert (= ((_ sign_extend 4) ((_ extract 3 0) y)) #x04))
(check-sat)
(pop 1)
(push 1)
(assert (ite b (= x #x01) (= (bvxor x (bvnot y)) #x0f)))
(assert (not b))
(assert (= (bvand y #xf0) #x30))
(check-sat)
(pop 1)
(push 1)
(assert (= #x01 #x03))
(check-sat)
(pop 1)
(assert (bvult x #x00))
(check-sat)
